#include "progress/online/ScollToDraw.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/sound/PlaySound.h"

namespace {
// The draw's speed profile: fast after a moment, slow two seconds later, and two seconds
// after that it stops when the chosen multiplier comes round.
constexpr double kFastAt = 0.1, kSlowAt = 2.1, kAutoStopAt = 4.1;
constexpr float kFast = 10, kSlow = 1;
}  // namespace

const std::vector<ScollToDraw::MulRate>& ScollToDraw::mulRate() {
  static const std::vector<MulRate> rates = {{2, 0.40}, {3, 0.25}, {4, 0.12}, {5, 0.10},
                                             {6, 0.07}, {7, 0.04}, {10, 0.02}};
  return rates;
}

int ScollToDraw::DrawMultiplier(double u) {
  double sum = 0;
  for (const MulRate& r : mulRate()) {
    sum += r.rate;
    if (sum > u) return r.mul;
  }
  return 2;
}

int ScollToDraw::SlotMultiplier(long n) {
  const long count = static_cast<long>(mulRate().size());
  return mulRate()[static_cast<size_t>(((n % count) + count) % count)].mul;
}

// The slot over place p at offset s is p - s; at a whole offset s the line holds slot 2 - s.
double ScollToDraw::StopScroll(double scroll, int mul) {
  const double first = std::ceil(scroll - 1e-9);
  for (long k = 0; k < static_cast<long>(mulRate().size()); ++k) {
    const double s = first + static_cast<double>(k);
    if (SlotMultiplier(kLine - static_cast<long>(s)) == mul) return s;
  }
  return first;  // a multiplier not on the reel: stop at once
}

double ScollToDraw::PlaceOf(int i) const {
  const double p = std::fmod(static_cast<double>(i) + scroll, kPlaces);
  return p < 0 ? p + kPlaces : p;
}

eng::Vec2 ScollToDraw::PositionOf(double place) const {
  const eng::Vec2 a = AniPosV3.size() > 0 ? AniPosV3[0] : eng::Vec2{0, 152};
  const eng::Vec2 b = AniPosV3.size() > 1 ? AniPosV3[1] : eng::Vec2{0, 76};
  return {a.x + (b.x - a.x) * static_cast<float>(place), a.y + (b.y - a.y) * static_cast<float>(place)};
}

int ScollToDraw::LinePicture() const {
  int best = 0;
  double bestGap = 1e9;
  for (int i = 0; i < kPlaces; ++i) {
    const double gap = std::fabs(PlaceOf(i) - kLine);
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  return best;
}

int ScollToDraw::LineMultiplier() const { return SlotMultiplier(kLine - std::lround(scroll)); }

void ScollToDraw::LayoutReel() {
  for (int i = 0; i < kPlaces && i < static_cast<int>(ArardImgArr.size()); ++i) {
    eng::Image* img = ArardImgArr[static_cast<size_t>(i)].Get();
    if (!img) continue;
    const double place = PlaceOf(i);
    // The slot under picture i: its place minus the offset, a whole number.
    const long slot = std::lround(place - scroll);
    const std::string sprite = SymbolName(SlotMultiplier(slot));
    if (img->Sprite() != sprite) img->SetSprite(sprite);
    img->GetNode()->SetAnchoredPosition(PositionOf(place));
  }
}

void ScollToDraw::DrawFun(double u) {
  centerMul = DrawMultiplier(u);
  target = SymbolName(centerMul);
  isDrawing = true;
  isAutoStop = false;
  isStopUpdatePos = false;
  drawTime = 0;
  stopAt = -1;
}

void ScollToDraw::StopDraw() {
  isDrawing = false;
  isAutoStop = false;
  isStopUpdatePos = false;
  drawTime = 0;
  stopAt = -1;
  AniMoveSpeed = kSlow;
}

void ScollToDraw::Update() { Step(eng::Time::DeltaTime()); }

void ScollToDraw::Step(double dt) {
  if (isDrawing) {
    // The profile runs on while the reel stands still for the video.
    const double before = drawTime;
    drawTime += dt;
    if (before < kFastAt && drawTime >= kFastAt) AniMoveSpeed = kFast;
    if (before < kSlowAt && drawTime >= kSlowAt) AniMoveSpeed = kSlow;
    if (before < kAutoStopAt && drawTime >= kAutoStopAt) isAutoStop = true;
  }
  if (!isUpdate || isStopUpdatePos) return;
  if (isAutoStop && isDrawing && stopAt < 0) stopAt = StopScroll(scroll, centerMul);
  double next = scroll + dt * AniMoveSpeed;
  bool stopped = false;
  if (stopAt >= 0 && next >= stopAt) {
    next = stopAt;
    stopped = true;
  }
  // A picture wraps from the bottom to the top at every whole place passed.
  if (std::floor(next) != std::floor(scroll)) PlaySound::Play(0, "ding", false, 1.0f);
  scroll = next;
  LayoutReel();
  if (stopped) {
    isStopUpdatePos = true;
    isDrawing = false;
    isAutoStop = false;
    stopAt = -1;
    if (onDrawEnd) onDrawEnd(centerMul);
  }
}
