/*
 * Runs a round of darts from press to result. OnPlay makes a waiting dart and starts Update, which
 * turns the disk and follows the finger; the release calls Throw, and Land scores the hit after
 * the flight. Land then either makes the next dart or stops the game and tells the panel. The
 * waitingThrown_ flag separates a dart that can be aimed from one in flight, since both are the
 * last entry of dartList.
 */
#include "sidegames/darts/DartMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/PlaySound.h"
#include "sidegames/darts/Ballon.h"
#include "sidegames/darts/DartRules.h"
#include "sidegames/darts/PanelBallon.h"

void DartMgr::Awake() {
  if (aim) aim->SetActive(false);
  if (aimLine) aimLine->SetActive(false);
}

void DartMgr::SetScore(int value) {
  score_ = value;
  if (scoreText) scoreText->SetText(std::to_string(score_));
}

void DartMgr::SetDartNum(int value) {
  dartNum_ = value;
  if (dartNumText) dartNumText->SetText(std::to_string(std::max(dartNum_, 0)) + "/" + std::to_string(maxDartNum));
}

void DartMgr::StartGame() {
  LoadBallons();
  SetScore(0);
  SetDartNum(0);
  isUpdate = false;
  isPressDown = false;
}

void DartMgr::LoadBallons() {
  eng::Random& random = eng::Random::Inst();
  const std::vector<int> sizes = DartRules::BallonSizes(random);
  // Stops at the shorter list, and an empty slot still uses up its size.
  for (size_t i = 0; i < ballons.size() && i < sizes.size(); ++i)
    if (ballons[i]) ballons[i]->Init(sizes[i], random.Range(0, 3));
}

int DartMgr::ShownBallons() const {
  // A balloon in the middle of its pop still counts here, because its node stays active until
  // AfterPop.
  return static_cast<int>(std::count_if(ballons.begin(), ballons.end(), [](Ballon* b) { return b && b->Shown(); }));
}

// Leaves score and balloons alone, so a revive plays on from where the round stopped; StartGame is
// what clears them.
void DartMgr::OnPlay(int num, bool isRevive) {
  SetDartNum(num);
  hasRevive = isRevive;
  isPressDown = false;
  CreateDart();
  isUpdate = true;
}

void DartMgr::CreateDart() {
  // Dart and aim share a parent so that their anchored positions can be compared; Throw and
  // PlaceAimLine use one as the target of the other.
  eng::Node* parent = aim ? aim->Parent() : GetNode();
  eng::Node* dart = PoolManager::CreateObject("Dart", parent, true);
  if (!dart) return;
  dart->SetAnchoredPosition(dartInitPos);
  dart->SetLocalScale(1.0f);
  dart->SetLocalRotation(0.0f);
  dartList.emplace_back(dart);
  waitingThrown_ = false;
}

eng::Node* DartMgr::WaitingDart() const {
  if (dartList.empty() || waitingThrown_) return nullptr;
  return dartList.back().Get();
}

void DartMgr::Update() {
  if (!isUpdate) return;
  const float dt = static_cast<float>(eng::Time::DeltaTime());
  if (disk) disk->SetLocalRotation(disk->LocalRotation() + diskRotateSpeed * dt);
  eng::EventSystem* events = eng::EventSystem::Current();
  if (!events) return;
  const eng::Vec2 finger = events->PointerWorldPosition();
  if (!isPressDown) {
    // Only a new press on the board aims, and only once the next dart waits: a press while
    // the thrown dart still flies would throw that one a second time.
    if (!events->PointerPressedThisFrame() || dartNum_ <= 0 || !WaitingDart()) return;
    if (touchPad && events->Raycast(finger) != touchPad) return;
    tempPos = {0.0f, 0.0f};
    lastPos = finger;
    if (aim) {
      aim->SetAnchoredPosition(tempPos);
      aim->SetActive(true);
    }
    // The dart is paid for at the press, not at the throw. With one dart left the counter shows 0
    // while aiming, and Land then finds 0 and ends the round.
    SetDartNum(dartNum_ - 1);
    isPressDown = true;
    PlaceAimLine();
    // A tap pressed and released within one frame falls through to Throw, aimed at the centre.
    if (!events->PointerReleasedThisFrame()) return;
  }
  if (events->PointerHeld() && !events->PointerReleasedThisFrame()) {
    tempPos.x = std::clamp(tempPos.x + finger.x - lastPos.x, -border, border);
    tempPos.y = std::clamp(tempPos.y + finger.y - lastPos.y, -border, border);
    // Updated even when the aim is stopped at the border, so dragging back moves the aim at once
    // instead of first making up the overshoot.
    lastPos = finger;
    if (aim) aim->SetAnchoredPosition(tempPos);
    // The dart leans with the sideways offset: at 190 of a border of 380 and a limit of 30 it
    // turns by -15 degrees.
    if (eng::Node* dart = WaitingDart()) dart->SetLocalRotation(-tempPos.x / border * dartAngleBorder);
    PlaceAimLine();
    return;
  }
  Throw();
}

void DartMgr::PlaceAimLine() {
  eng::Node* dart = WaitingDart();
  if (!aimLine) return;
  if (!dart || !aim || !aim->ActiveSelf()) {
    aimLine->SetActive(false);
    return;
  }
  const eng::Vec2 from = dart->AnchoredPosition();
  const eng::Vec2 to = aim->AnchoredPosition();
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  aimLine->SetActive(true);
  // The line is centred halfway and stretched along its height. From (0, -700) to (0, 0) it sits
  // at (0, -350) with length 700, and the 90 degrees taken off below give it rotation 0, as it is
  // upright when unrotated.
  aimLine->SetAnchoredPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
  aimLine->SetSizeDelta({aimLine->SizeDelta().x, length});
  aimLine->SetLocalRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f - 90.0f);
}

void DartMgr::Throw() {
  isPressDown = false;
  eng::Node* dart = WaitingDart();
  if (aimLine) aimLine->SetActive(false);
  if (!dart) return;
  waitingThrown_ = true;
  ++flying_;
  const eng::Vec2 target = aim ? aim->AnchoredPosition() : eng::Vec2{};
  PlaySound::Play(0, "dart", false, 1);
  eng::Tween::AnchorPos(dart, target, moveTime).SetEase(eng::Ease::OutSine);
  eng::Tween::Scale(dart, 0.1f, moveTime).SetEase(eng::Ease::OutSine);
  eng::Weak<eng::Node> weak = dart;
  // The dart is held weakly because it may be gone when the flight ends. Land takes null, and
  // still lowers the flying count and carries the round on.
  Invoke([this, weak] { Land(weak.Get()); }, moveTime);
}

void DartMgr::Land(eng::Node* dart) {
  --flying_;
  if (aim) aim->SetActive(false);
  if (dart) {
    // Puts the dart exactly on the aim before the hit test, so the result does not hang on how far
    // the tween has got.
    dart->SetAnchoredPosition(aim ? aim->AnchoredPosition() : dart->AnchoredPosition());
    if (eng::Physics2D* physics = eng::Physics2D::For(*this)) {
      const eng::Vec2 tip = dart->WorldPosition().XY();
      for (eng::Collider2D* c : physics->OverlapPointAll(tip)) {
        Ballon* b = c->GetNode()->GetComponent<Ballon>();
        // Colliders without a balloon and balloons already popping are passed over; the first one
        // that does pop ends the loop, so a dart scores at most once.
        if (!b || !b->Pop()) continue;
        SetScore(score_ + b->size);
        PlaySound::Play(0, "pop", false, 1);
        eng::Weak<Ballon> weak = b;
        Invoke([this, weak] { AfterPop(weak.Get()); }, Ballon::kPopSeconds);
        break;
      }
    }
    // Removed from the list before the node goes back to the pool; entries whose node has died are
    // cleared along with it.
    dartList.erase(std::remove_if(dartList.begin(), dartList.end(),
                                  [dart](const eng::Weak<eng::Node>& d) { return d.Get() == dart || !d.Get(); }),
                   dartList.end());
    PoolManager::Destory(dart);
  }
  if (dartNum_ > 0) {
    CreateDart();
    return;
  }
  isUpdate = false;
  // The delay of 0.26 s is just longer than the 0.25 s pop, so a balloon hit by the last dart is
  // hidden before the panel takes over.
  Invoke(
      [this] {
        if (panel) panel->OnDartsOut(hasRevive);
      },
      kResultDelay);
}

void DartMgr::AfterPop(Ballon* b) {
  if (b) b->GetNode()->SetActive(false);
  // The board is refilled here and not at the hit, so the last balloon finishes its pop before
  // Init makes it whole again.
  if (ShownBallons() == 0) LoadBallons();
}
