#pragma once
// The tutorial's step sequencer. A shown step darkens the screen (PanelGuide), lifts the
// objects it names above the overlay, points the hand at the one the player must tap and
// types its tip; completing it runs the step's end action and shows the next step, or
// leaves the chain waiting for the game to show the next one (a guest sitting down, a
// meal ending, enough coins).
//
//   GuideMgr::Inst().OnGuide("Level", 0);    // a brand-new profile's first step
//   GuideMgr::Inst().Skip();                 // the overlay's "skip": the guide is done
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Node;
class Scene;
}  // namespace eng
struct GuideItem;
class PanelGuide;

class GuideMgr {
 public:
  // The sorting layer highlights and the overlay draw on, above every window.
  static constexpr const char* kSortingLayer = "Guide";
  static constexpr int kHighlightOrder = 1;
  static constexpr int kForcedOrder = 3;

  // One lifted object: the canvas it was given (or its own, whose sorting comes back).
  struct Highlight {
    eng::Weak<eng::Node> node;
    eng::Weak<eng::Canvas> canvas;
    bool added = false;
    bool overrideSorting = false;
    int layer = 0, order = 0;
    // A shown-only object takes no taps (they reach the overlay): its touch switch.
    eng::Weak<eng::CanvasGroup> group;
    bool groupAdded = false, blocked = true;
  };
  // One shown step.
  struct GuideMessage {
    std::string curGuideId;
    int index = 0;
    std::vector<Highlight> highLightObjs;
    std::vector<eng::Weak<eng::Node>> temp;  // objects the step switched on
    std::vector<std::pair<eng::Weak<eng::Button>, uint64_t>> listenerBtns;
    std::function<void()> OnGuideEnd;
    // Loading: paths still to find (retried every frame), then the forced target.
    size_t nextPath = 0;
    bool forceFound = false;
    eng::Weak<eng::Node> forced;
  };

  static GuideMgr& Inst();
  static void ResetForTests();

  static inline bool isGuiding = false;
  std::list<GuideMessage> guideMessages;  // oldest first
  int lastIndex = 0;
  std::string lastId;

  // The index of the most recent step of the main chain "Level" (0 before any).
  static int CurIndex();
  // The last step shown of guide `id`, -1 when none was shown in this run.
  int LastIndexOf(const std::string& id) const;

  // Shows step `index` of guide `id`. A step id not in the table or an index past its end is
  // ignored with a warning. While another guide's step shows, the request waits its turn.
  void OnGuide(const std::string& id, int index, std::function<void()> action = {},
               std::function<void()> start = {});
  void OnGuide(const std::string& id, std::function<void()> action = {}) { OnGuide(id, 0, std::move(action)); }
  // Starts the main chain of a profile that has not finished it: at step 0, or, for a tour
  // broken off by quitting, where it goes on (GuideSteps::LevelResumeStep), with what the
  // steps before that did to the game done again (the restaurant running, the upgrade badges).
  void StartTour();
  // The most recently shown step belongs to `id`.
  bool IsGuide(const std::string& id) const;
  // Completes the current step (the overlay's full-screen tap): the first tap only finishes
  // a tip still being typed.
  void OnScreenClick();
  // A highlighted forced button was tapped: the step completes even while its tip types.
  void OnForcedClick();
  // Ends every shown guide as its last step would (stored, its completion work done),
  // without running any step's end action: no step is left to reopen the overlay.
  void Skip();
  void SetHightLight(eng::Node* node, bool isForceGuide);

  // Once a frame, from the driver component alone (the overlay only places the hand): finds
  // the objects of loading steps, keeps the hand on its target, and shows the step a waiting
  // chain is ready for.
  void Tick(eng::Scene& scene);
  // The step (guide, index) itself, or nullptr when there is none.
  static const GuideItem* Step(const std::string& id, int index);
  // The forced target of the current step, once it is found (tests and the hand).
  eng::Node* ForcedTarget() const;
  // The shown step's guide and index; {"", -1} when none.
  std::pair<std::string, int> Current() const;
  PanelGuide* Panel() const;

 private:
  void Load(GuideMessage& m, eng::Scene& scene);
  // A target in the shown room's strip but off the screen is scrolled to the middle.
  void BringIntoView(eng::Node& target);
  static constexpr float kViewMargin = 200;
  static constexpr float kScrollSeconds = 0.6f;
  void ResetMessage(GuideMessage& m);
  void Complete(bool fromForcedButton);
  void FinishGuide(const std::string& id);
  std::function<void()> EndActionOf(const std::string& id, int index, std::function<void()> given);
  // The step shown after `index` of guide `id` completes (isToNext).
  static int NextStep(const std::string& id, int index);
  void ShowPending();
  void CheckWaits(eng::Scene& scene);
  // The coins a waiting step of the main chain waits for; -1 when it waits for no coins.
  static int64_t CoinsAwaited(int step);

  std::map<std::string, int> lastIndexOf_;
  std::string resumeTip_;  // the tip of the step StartTour shows, when it has its own
  std::vector<std::pair<std::string, int>> pending_;
  eng::Weak<PanelGuide> panel_;
  bool completing_ = false;
};
