/*
 * Carries out script commands as small state machines, updated once per frame. Make picks the step
 * for a command, and its Update returns Running until the work is done or Fail has stored a
 * reason. Steps that need a node look it up again on each Update until Elapsed reaches the
 * timeout, so UI that appears late is still found. Tap and drag spread press, move and release
 * over separate frames, because the event system should see them as it would a finger's.
 */
#include "engine/automation/AutomationStep.h"

#include <memory>

#include "engine/automation/TargetFinder.h"
#include "engine/core/Engine.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"

namespace eng {

namespace {

// The pointer automation presses with: the mouse's, so polling code sees it as the player.
constexpr int kPointer = 0;

// Where a target can be touched now, or why not (yet).
bool Locate(AutomationContext& ctx, const ScriptTarget& target, bool mustCatchTouch, Vec2& canvas, std::string& why) {
  // A point is used as given, with no hit test, so pressing there goes ahead whatever lies under
  // it.
  if (target.isPoint) {
    canvas = {target.x, target.y};
    return true;
  }
  Node* node = TargetFinder::Find(ctx.engine.GetScene(), target.path);
  if (!node) {
    why = "\"" + target.path + "\" not found";
    return false;
  }
  if (!node->ActiveInHierarchy()) {
    why = "\"" + target.path + "\" is not active";
    return false;
  }
  // The centre of the node's rectangle stands for the whole node, so a node covered only at its
  // centre counts as covered.
  canvas = EventSystem::WorldToCanvas(node->WorldRect().Center());
  if (!mustCatchTouch) return true;
  // Taking a holder of the target as a hit lets a script name a label whose surrounding button is
  // what catches the touch.
  Node* hit = ctx.events.RaycastCanvas(canvas);
  // A touch there reaches the target when the hit is the target, inside it, or holds it.
  if (hit && (hit == node || hit->IsChildOf(node) || node->IsChildOf(hit))) return true;
  why = hit ? "\"" + target.path + "\" is covered by \"" + hit->Path() + "\""
            : "nothing at the centre of \"" + target.path + "\" catches a touch";
  return false;
}

// Needs three updates once the target is reachable: press, release, done. The position is fixed at
// the press, so the release lands on the same spot even if the node moves in between.
class TapStep final : public AutomationStep {
 public:
  explicit TapStep(ScriptTarget t) : target_(std::move(t)) {}
  State Update(AutomationContext& ctx) override {
    switch (phase_) {
      case 0: {
        std::string why;
        // While the target cannot be reached this tries again every frame; `why` is fresh each
        // time, so the failure names the latest obstacle and not the first.
        if (!Locate(ctx, target_, true, at_, why)) return Elapsed(ctx) >= ctx.timeout ? Fail(why) : State::Running;
        ctx.events.OnPointerDown(kPointer, at_.x, at_.y);
        phase_ = 1;
        return State::Running;
      }
      case 1:
        ctx.events.OnPointerUp(kPointer, at_.x, at_.y);
        phase_ = 2;
        return State::Running;
      default:
        return State::Done;  // the release was handled in this frame's input phase
    }
  }

 private:
  ScriptTarget target_;
  Vec2 at_{};
  int phase_ = 0;
};

// Presses at the start, moves along a straight line for the given time, releases at the end, then
// reports done one update later. Both ends are fixed at the press, so nodes that move during the
// drag do not bend its path.
class DragStep final : public AutomationStep {
 public:
  DragStep(ScriptTarget from, ScriptTarget to, double seconds) : from_(std::move(from)), to_(std::move(to)), seconds_(seconds) {}
  State Update(AutomationContext& ctx) override {
    switch (phase_) {
      case 0: {
        std::string why;
        // Only the start must catch a touch; the end just has to exist and be active, since
        // something may well lie over it while dragging.
        if (!Locate(ctx, from_, true, a_, why) || !Locate(ctx, to_, false, b_, why))
          return Elapsed(ctx) >= ctx.timeout ? Fail(why) : State::Running;
        ctx.events.OnPointerDown(kPointer, a_.x, a_.y);
        began_ = ctx.engine.UnscaledTime();
        phase_ = 1;
        return State::Running;
      }
      case 1: {
        // Progress follows time and not a frame count: from x 100 to x 300 over 2 seconds, 0.5
        // seconds after the press gives 0.25 and a move to x 150. Zero seconds would divide by
        // zero, so it counts as complete and the first move goes straight to the end.
        const double t = seconds_ > 0 ? (ctx.engine.UnscaledTime() - began_) / seconds_ : 1.0;
        // Held at 1 so that a long frame cannot carry the pointer past the end.
        const float f = static_cast<float>(t < 1.0 ? t : 1.0);
        const Vec2 p = Vec2::Lerp(a_, b_, f);
        ctx.events.OnPointerMove(kPointer, p.x, p.y);
        if (f >= 1.0f) phase_ = 2;
        return State::Running;
      }
      case 2:
        // The release waits for the frame after the last move, so that the move to the end is sent
        // before the pointer goes up.
        ctx.events.OnPointerUp(kPointer, b_.x, b_.y);
        phase_ = 3;
        return State::Running;
      default:
        return State::Done;
    }
  }

 private:
  ScriptTarget from_, to_;
  double seconds_;
  Vec2 a_{}, b_{};
  double began_ = 0;
  int phase_ = 0;
};

class TypeStep final : public AutomationStep {
 public:
  explicit TypeStep(std::string text) : text_(std::move(text)) {}
  State Update(AutomationContext& ctx) override {
    // The whole text goes out as one event; the step ends an update later, so the next command
    // does not start in the frame that sent it.
    if (sent_) return State::Done;
    // Typing needs a selected object that handles text input, so a tap on the field just before
    // may still be taking effect while this waits.
    if (!ExecuteEvents::Has<ITextInputHandler>(ctx.events.Selected()))
      return Elapsed(ctx) >= ctx.timeout ? Fail("no text field is being edited (tap one first)") : State::Running;
    ctx.events.OnTextInput(text_);
    sent_ = true;
    return State::Running;
  }

 private:
  std::string text_;
  bool sent_ = false;
};

class WaitStep final : public AutomationStep {
 public:
  explicit WaitStep(double seconds) : seconds_(seconds) {}
  State Update(AutomationContext& ctx) override {
    // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly
    // less than 1.0, and a wait of 1 second still ends there instead of one frame later.
    return Elapsed(ctx) + 1e-7 >= seconds_ ? State::Done : State::Running;
  }

 private:
  double seconds_;
};

// Asks for the screenshot once, then polls the shared result on later updates until the callback
// has filled it in.
class ShotStep final : public AutomationStep {
 public:
  explicit ShotStep(std::string path) : path_(std::move(path)) {}
  State Update(AutomationContext& ctx) override {
    if (!asked_) {
      Screen& screen = Screen::Of(ctx.engine);
      // Waiting cannot help without a surface to draw on, so this fails at once instead of using
      // up the timeout.
      if (screen.IsHeadless())
        return Fail("nothing is drawn in this run (headless): run it with a window or an offscreen surface");
      asked_ = true;
      // The callback holds its own share of the result, so an answer that comes after this step is
      // destroyed still writes to live memory.
      auto result = result_;
      screen.RequestScreenshot(path_, [result](bool ok, const std::string& error) {
        result->done = true;
        result->ok = ok;
        result->error = error;
      });
      return State::Running;
    }
    if (result_->done) return result_->ok ? State::Done : Fail("could not write " + path_ + ": " + result_->error);
    // Elapsed is first called here, so the timeout counts from the first update that finds no
    // result, not from the request.
    return Elapsed(ctx) >= ctx.timeout ? Fail("no frame was drawn to take " + path_ + " from") : State::Running;
  }

 private:
  struct Result {
    bool done = false, ok = false;
    std::string error;
  };
  std::string path_;
  bool asked_ = false;
  std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

class ExpectActiveStep final : public AutomationStep {
 public:
  explicit ExpectActiveStep(std::string target) : target_(std::move(target)) {}
  State Update(AutomationContext& ctx) override {
    Node* n = TargetFinder::Find(ctx.engine.GetScene(), target_);
    if (n && n->ActiveInHierarchy()) return State::Done;
    if (Elapsed(ctx) < ctx.timeout) return State::Running;
    return Fail(n ? "\"" + target_ + "\" is not active" : "\"" + target_ + "\" not found");
  }

 private:
  std::string target_;
};

class ExpectTextStep final : public AutomationStep {
 public:
  ExpectTextStep(std::string target, std::string text) : target_(std::move(target)), text_(std::move(text)) {}
  State Update(AutomationContext& ctx) override {
    Node* n = TargetFinder::Find(ctx.engine.GetScene(), target_);
    std::string shown;
    const bool hasText = n && TargetFinder::TextOf(*n, shown);
    // Either form of the text may match: a label holding "<b>50</b>" satisfies both 50 and
    // <b>50</b> in the script.
    if (hasText && (shown == text_ || TargetFinder::StripTags(shown) == text_)) return State::Done;
    if (Elapsed(ctx) < ctx.timeout) return State::Running;
    if (!n) return Fail("\"" + target_ + "\" not found");
    if (!hasText) return Fail("\"" + target_ + "\" shows no text");
    return Fail("\"" + target_ + "\" shows \"" + shown + "\", expected \"" + text_ + "\"");
  }

 private:
  std::string target_, text_;
};

// Does nothing by itself; ScriptRunner ends the run when this step reports success.
class QuitStep final : public AutomationStep {
 public:
  State Update(AutomationContext&) override { return State::Done; }
};

// A text written in double quotes keeps its spaces at both ends; the quotes go.
std::string Unquote(const std::string& s) {
  // The size check keeps a lone quote as it is. Only one pair goes, and "" becomes an empty text.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

// The first call starts the count and returns 0; a negative start marks a step that has not begun
// counting.
double AutomationStep::Elapsed(const AutomationContext& ctx) {
  const double now = ctx.engine.UnscaledTime();
  if (start_ < 0) start_ = now;
  return now - start_;
}

std::unique_ptr<AutomationStep> AutomationStep::Make(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Tap: return std::make_unique<TapStep>(c.from);
    case ScriptOp::Drag: return std::make_unique<DragStep>(c.from, c.to, c.seconds);
    case ScriptOp::Type: return std::make_unique<TypeStep>(Unquote(c.text));
    case ScriptOp::Wait: return std::make_unique<WaitStep>(c.seconds);
    case ScriptOp::Shot: return std::make_unique<ShotStep>(c.text);
    // The expect commands pass only the path, which holds because Parse refuses points for them.
    case ScriptOp::ExpectActive: return std::make_unique<ExpectActiveStep>(c.from.path);
    case ScriptOp::ExpectText: return std::make_unique<ExpectTextStep>(c.from.path, Unquote(c.text));
    case ScriptOp::Quit: return std::make_unique<QuitStep>();
  }
  // Reached only with a value outside the enum, since each named one returns above.
  return std::make_unique<QuitStep>();
}

}  // namespace eng
