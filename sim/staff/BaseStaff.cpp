/*
 * Drives a worker figure as a small state machine. OnInit binds the staff row and dresses the
 * figure, and SetState is the one place where the state and its animation flag change. A table job
 * goes from Walk to Working and back to OnWork, while a worker left in Idle turns to Moyu until a
 * tap or 30 seconds end it. Start has to record home before BackInit can walk there.
 */
#include "sim/staff/BaseStaff.h"

#include "data/models/StaffHindle.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/Image.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/FigureLook.h"
#include "sim/guests/Mover.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/Table.h"

void BaseStaff::EnsureSetUp() {
  // Awake and OnInit both call this, in either order; the guard keeps the click handler from being
  // added twice.
  if (setUp_) return;
  setUp_ = true;
  rect = GetNode();
  if (!room) room = GetNode()->GetComponentInParent<BaseRoom>();
  if (!mover) mover = GetComponent<Mover>();
  if (!mover) mover = AddComponent<Mover>();
  if (!raycaster) raycaster = GetComponent<eng::Graphic>();
  if (!raycaster) {
    // An invisible hit area over the figure: only an idling worker can be tapped.
    auto* hit = AddComponent<eng::Image>();
    hit->SetColor({1, 1, 1, 0});
    raycaster = hit;
  }
  // The figure takes no taps until OnMoyu turns this on, and MoyuEnd turns it off again.
  raycaster->SetRaycastTarget(false);
  button_ = GetComponent<eng::Button>();
  if (!button_) button_ = AddComponent<eng::Button>();
  button_->pressScale = 1.0f;
  button_->onClick.Add([this] { OnClick(); });
  if (popo) popo->GetNode()->SetActive(false);
}

void BaseStaff::Start() {
  // Home is taken once, so that a later call cannot record the place the worker has walked to.
  if (homed_) return;
  homed_ = true;
  initPos = GetNode()->AnchoredPosition();
  initScale = GetNode()->LocalScale();
  if (PathHouseMgr::Inst) cloestPoint = PathHouseMgr::Inst->GetClosestPoint(GetNode()->WorldPosition());
  // The hall's workers walk among the tables: they draw by their home's order from the
  // start (the others stand still in their rooms).
  if (cloestPoint && mover && room && room->room == Room::HouseIn) mover->SetSort(cloestPoint->sort);
}

bool BaseStaff::IsUnlock() const { return data && data->IsUnlock(); }

void BaseStaff::OnInit(StaffHindle* row) {
  EnsureSetUp();
  data = row;
  if (!row) {
    GetNode()->SetActive(false);
    return;
  }
  // A row with no outfit chosen wears its default one. The figure is dressed even while the worker
  // is locked and hidden.
  LoadCloth(row->ClothId().empty() ? row->data.defaultCloth : row->ClothId());
  GetNode()->SetActive(row->IsUnlock());
}

float BaseStaff::JobSeconds(float rate) const {
  const float serve = data ? static_cast<float>(data->data.serveTime) : 0.0f;
  // With a serveTime of 10, a rate of 0.2 gives 8 seconds. A rate of 1 or more gives 0 instead of
  // a negative delay, and so does a missing row.
  const float t = (1.0f - rate) * serve;
  return t > 0 ? t : 0.0f;
}

void BaseStaff::SetState(State s, const std::string& index, std::function<void()> action, float rate) {
  // The old flag is cleared before the new one is set, or the animator would hold two at once.
  if (animator && !curIndex.empty()) animator->SetBool(curIndex, false);
  std::string flag = index;
  // Only Working starts the action; other states ignore it. Working also has no flag of its own,
  // so an empty index leaves the figure without one.
  if (s == State::Working) {
    // A job that takes no time still ends after this call, never inside it.
    if (action) job_ = Invoke(std::move(action), JobSeconds(rate));
  } else if (flag.empty()) {
    // Idle and Moyu keep the empty flag: the old one is cleared and nothing replaces it.
    if (s == State::Work) flag = "work";
    if (s == State::Walk) flag = "walk";
  }
  curIndex = flag;
  if (animator && !flag.empty()) {
    FigureLook::EnsureClip(*animator, flag);
    animator->SetBool(flag, true);
  }
  state = s;
  // Comes last, so that an override sees the new state and flag.
  OnStateChanged();
}

void BaseStaff::OnWork() { SetState(State::Work); }

void BaseStaff::DropJob() {
  // Left running, the old job would fire after the worker had moved on and send it to OnWork in
  // the middle of something else. The walk is stopped for the same reason: its arrival would start
  // the dropped job.
  CancelInvoke(job_);
  job_ = {};
  if (mover) mover->Stop();
  OnWork();
}

void BaseStaff::BackInit(State s) {
  // The walk outlasts this call, so the callback holds the worker weakly and does nothing if it
  // was destroyed on the way.
  auto arrive = [self = eng::Weak<BaseStaff>(this), s] {
    BaseStaff* me = self.Get();
    if (!me) return;
    me->GetNode()->SetLocalScale(me->initScale);
    me->SetState(s);
    // SetState alone changes only the state; OnMoyu adds the bubble, the tap target and the timer
    // restart.
    if (s == State::Moyu) me->OnMoyu();
  };
  SetState(State::Walk);
  // Without a mover or a home point the worker counts as arrived at once, so the requested state
  // is still entered.
  if (mover && cloestPoint)
    mover->MoveToPoint(cloestPoint, arrive);
  else
    arrive();
}

bool BaseStaff::IsMoyu() const { return data && moyuTimer >= data->data.moyuTime; }

void BaseStaff::Update() {
  if (!ScriptMain::isUpdate || !data) return;
  // One timer serves both waits. It runs in every state, so a worker busy for longer than moyuTime
  // turns to Moyu on the first update that finds it in Idle. OnMoyu restarts it, and from then on
  // it measures the 30 seconds.
  moyuTimer += static_cast<float>(eng::Time::DeltaTime());
  if (state == State::Moyu) {
    if (moyuTimer >= kMoyuEnd) {
      MoyuEnd(false);
      // Only the timeout clears the timer. After a tap at 10 s it goes on from 10, so with a
      // moyuTime of 60 the next idling comes 50 seconds later.
      moyuTimer = 0;
    }
  } else if (state == State::Idle && moyuTimer >= data->data.moyuTime) {
    OnMoyu();
  }
}

void BaseStaff::RefreshRoom() {
  if (!room) return;
  room->OnTipUpdate();
  room->UpdateArrow();
}

void BaseStaff::OnMoyu() {
  moyuTimer = 0;
  SetState(State::Moyu);
  if (popo) {
    popo->SetSprite("popo" + std::to_string(eng::Random::Inst().Range(0, 3)));
    popo->GetNode()->SetActive(true);
  }
  ++SimStats::Inst().staffIdleEvents;
  RefreshRoom();
  if (raycaster) raycaster->SetRaycastTarget(true);
}

void BaseStaff::MoyuEnd(bool isClick) {
  // Changed before RefreshRoom, so that ScreenBorder already answers 0 when the room updates its
  // tip and arrow.
  SetState(State::Idle);
  if (popo) popo->GetNode()->SetActive(false);
  RefreshRoom();
  if (raycaster) raycaster->SetRaycastTarget(false);
  // A timeout ends here without a reward, and so does a worker without a row.
  if (!isClick || !data) return;
  // Asked once and reused, so that the credit, the statistics, the effect and the event all carry
  // the same amount.
  const MoyuAward award = data->Award();
  PlayerInfo::Inst().CoinDeal(award.award, award.awardType);
  if (award.awardType == Currency::Coin) SimStats::Inst().idleRewardCoins += award.award;
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(award.award, award.awardType, nullptr);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Moyu,
                                       {{"员工id", SDK_GA_Manager::Digits(data->index, 2)},
                                        {"奖励类型", static_cast<int64_t>(award.awardType)},
                                        {"奖励数量", SDK_GA_Manager::Digits(award.award, 4)}});
}

void BaseStaff::OnClick() {
  // MoyuEnd leaves this state, so a second tap cannot pay again.
  if (state != State::Moyu) return;
  MoyuEnd(true);
  ActorFx::Play("button");
}

int BaseStaff::ScreenBorder() const {
  if (state != State::Moyu || !room || !room->rect) return 0;
  const eng::Node* screen = room->rect;
  // Measured in the screen node's own space, with its origin taken as the middle. For a width of
  // 1000, x = -620 gives -1 and x = 480 gives 0; the figure's own width is not considered.
  const float x = screen->InverseTransformPoint(GetNode()->WorldPosition().XY()).x;
  const float half = screen->Size().x / 2;
  if (x < -half) return -1;
  if (x > half) return 1;
  return 0;
}

eng::Node* BaseStaff::SpawnCloth(eng::Node* parent, const std::string& clothId) {
  if (!parent || clothId.empty()) return nullptr;
  // An outfit template comes first; the plain picture is tried only when none could be made.
  if (eng::Node* made = ActorFx::Create("Prefab/Staff/" + clothId, parent)) return made;
  // Without an outfit template the outfit's own picture is the figure.
  if (eng::SpriteCatalog::Inst().Has(clothId)) return FigureLook::Build(parent, clothId, clothId);
  eng::Log::Error(clothId + " not found");
  return nullptr;
}

void BaseStaff::LoadCloth(const std::string& id) {
  // The animator belongs to the old outfit, so both pointers are cleared before a new one is made.
  // If that fails, the figure stays undressed and SetState skips the animation.
  if (cloth_) cloth_->Destroy();
  cloth_ = nullptr;
  animator = nullptr;
  eng::Node* made = SpawnCloth(GetNode(), id);
  if (!made) return;
  cloth_ = made;
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalScale(1.0f);
  made->SetAsFirstSibling();
  animator = made->GetComponentInChildren<eng::Animator>(true);
  // A new animator knows nothing of the current flag; setting it again lets a change of outfit
  // during a walk or job carry on with the same animation.
  if (animator && !curIndex.empty()) {
    FigureLook::EnsureClip(*animator, curIndex);
    animator->SetBool(curIndex, true);
  }
}

void BaseStaff::WorkAtTable(Table* table, const std::string& flag, std::function<void(Table*)> done) {
  SetState(State::Walk);
  // The table is held as a plain pointer through the walk and the job, so it must outlive both.
  // The mover is used unchecked, which relies on EnsureSetUp having run.
  mover->MoveToServicePoint(table, [self = eng::Weak<BaseStaff>(this), table, flag, done] {
    BaseStaff* me = self.Get();
    if (!me) return;
    me->mover->SetFace(table->FaceLeft());
    // The row's Work() is passed as the rate that shortens the job; the action runs once that time
    // is over.
    me->SetState(
        State::Working, flag,
        [self, table, done] {
          BaseStaff* again = self.Get();
          if (!again) return;
          if (table->Worker() == again) done(table);  // unless the player did it meanwhile
          // Runs even when done was skipped, or the worker would stay in Working with no job left
          // to end it.
          again->OnWork();
        },
        me->data ? me->data->Work() : 0.0f);
  });
}
