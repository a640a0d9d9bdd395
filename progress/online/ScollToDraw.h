#pragma once
// The slot machine's reel: five pictures on a cycle of five places spaced along the reel,
// place 2 the win line. The reel is one offset (`scroll`, in places); picture i stands at
// place (i + scroll) mod 5 and shows the symbol of the reel slot it is over, so the pictures
// never overlap and the symbol order down the reel never changes.
//
// A draw picks the multiplier first (by the weights), spins fast, slows, and then stops
// exactly when the slot carrying that multiplier reaches the line: the picture on the line
// is always the multiplier paid. StopDraw cancels a draw at any point (nothing completes).
//
// Template component "ScollToDraw": "ArardImgArr" (the five picture nodes, each an Image).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Image.h"

class ScollToDraw : public eng::Component {
 public:
  static constexpr const char* ClassName = "ScollToDraw";
  static constexpr int kPlaces = 5;
  static constexpr int kLine = 2;  // the win line's place

  // The multipliers in table order, and their chances.
  struct MulRate {
    int mul;
    double rate;
  };
  static const std::vector<MulRate>& mulRate();
  // The multiplier of a uniform draw `u` in [0, 1]: the first whose running sum of chances
  // exceeds `u`; 2 when none does.
  static int DrawMultiplier(double u);
  // The symbol ("tiger" + multiplier) of reel slot `n` (any integer).
  static int SlotMultiplier(long n);
  static std::string SymbolName(int mul) { return "tiger" + std::to_string(mul); }
  // The first whole offset at or after `scroll` that puts a slot of `mul` on the line.
  static double StopScroll(double scroll, int mul);

  std::vector<eng::Weak<eng::Image>> ArardImgArr;
  // Places 0 and 1 (y down the reel); the others follow at the same step.
  std::vector<eng::Vec2> AniPosV3 = {{0, 152}, {0, 76}, {0, 0}, {0, -76}, {0, -152}};
  double scroll = 0;
  float AniMoveSpeed = 3;  // places per second
  int centerMul = 2;
  std::string target;  // the symbol the draw stops on
  bool isUpdate = true;         // the reel turns
  bool isAutoStop = false;      // stop when the target reaches the line
  bool isStopUpdatePos = false;  // stopped on the target
  bool isDrawing = false;
  double drawTime = 0;           // seconds since the draw began
  double stopAt = -1;            // the offset the draw stops at, once auto-stop is on
  // Called once when a draw stops on its target, with the multiplier.
  std::function<void(int mul)> onDrawEnd;

  // Puts the pictures on their places with their symbols (also at start).
  void LayoutReel();
  // Starts a draw with the multiplier of the uniform draw `u`.
  void DrawFun(double u);
  // Ends a draw without completing it: the reel goes on idling at speed 1.
  void StopDraw();
  // Advances the reel by `dt` seconds (the frame's update calls it).
  void Step(double dt);
  // The multiplier of the slot nearest the line, and which picture stands there.
  int LineMultiplier() const;
  int LinePicture() const;
  // Place of picture i along the reel, in [0, 5).
  double PlaceOf(int i) const;
  eng::Vec2 PositionOf(double place) const;

 protected:
  void Start() override { LayoutReel(); }
  void Update() override;
};
