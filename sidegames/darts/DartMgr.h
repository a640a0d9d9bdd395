#pragma once
// The balloon darts being played: the disk turns, a press shows the aim, a drag moves it,
// the release throws the waiting dart, which flies to the aim in 0.3 s and pops the balloon
// under its tip. When every balloon is popped a fresh set is loaded; when the darts run out
// the window offers the revive or shows the result.
//
// Template component "DartMgr": { "diskRotateSpeed": -30, "border": 380, "dartAngleBorder": 30,
//   "moveTime": 0.3, "dartInitPos": [x, y], "aim", "aimLine", "disk", "touchPad",
//   "scoreText", "dartNumText": nodes, "ballons": [<21 balloon nodes>] }. Darts are made from
// the template "Dart" under the aim's parent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {
class Text;
}
class Ballon;
class PanelBallon;

class DartMgr : public eng::Component {
 public:
  static constexpr int maxDartNum = 25;
  static constexpr double kResultDelay = 0.26;

  float diskRotateSpeed = -30.0f;
  float border = 380.0f;
  float dartAngleBorder = 30.0f;
  float moveTime = 0.3f;
  eng::Vec2 dartInitPos{0.0f, -700.0f};
  eng::Node* aim = nullptr;
  eng::Node* aimLine = nullptr;  // from the waiting dart to the aim while aiming
  eng::Node* disk = nullptr;
  eng::Node* touchPad = nullptr;  // presses start aiming only here (not on a button)
  std::vector<Ballon*> ballons;
  eng::Text* scoreText = nullptr;
  eng::Text* dartNumText = nullptr;
  PanelBallon* panel = nullptr;

  std::vector<eng::Weak<eng::Node>> dartList;  // darts on screen, the last the current one
  bool hasRevive = false;
  bool isPressDown = false;
  bool isUpdate = false;
  eng::Vec2 tempPos{};  // drag offset of the aim
  eng::Vec2 lastPos{};  // the finger, last frame (world units)

  int Score() const { return score_; }
  void SetScore(int value);
  int DartNum() const { return dartNum_; }
  void SetDartNum(int value);

  // A fresh game: balloons loaded, score 0, no darts, not running.
  void StartGame();
  void OnPlay(int num, bool isRevive);
  void LoadBallons();
  // The waiting dart (made, not thrown), or null while one flies.
  eng::Node* WaitingDart() const;
  int ShownBallons() const;
  // Darts thrown and not yet landed.
  int Flying() const { return flying_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CreateDart();
  void Throw();
  void Land(eng::Node* dart);
  void PlaceAimLine();
  void AfterPop(Ballon* b);

  int score_ = 0;
  int dartNum_ = 0;
  int flying_ = 0;
  bool waitingThrown_ = false;
};
