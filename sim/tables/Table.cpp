/*
 * Drives a dining table from a group's order to the cleared table. SetState is the usual way to
 * change state: it ends claims, refreshes the bubbles, rolls a new order on entering Order and
 * then tells the listeners. Cooking and eating run down the shared timer in Update and move on by
 * themselves; the other steps wait for a worker or for a tap, which TapBubble routes to the same
 * job methods. The order outlives its bill, since the bill window still reads it, and is replaced
 * when the next one is rolled.
 */
#include "sim/tables/Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/DishHindle.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayStats.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/Guest.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/StaffMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/BaseTable.h"

namespace {
enum Bubble { kOrderBubble = 0, kMealBubble = 1, kBillBubble = 2, kCleanBubble = 3 };
// The state each bubble shows in, by bubble.
constexpr std::array<Table::State, 4> kBubbleJob = {Table::State::Order, Table::State::MealFood,
                                                    Table::State::Account, Table::State::Clean};
}

// The names are indexed by enum value, so a new state needs its name at the same position and a
// larger kStateCount; a value out of range gives "?".
const char* Table::StateName(State s) {
  static const char* names[] = {"Empty",  "WaitGuest", "Order", "Cooking", "MealFood",
                                "Eating", "Account",   "Clean", "Waiter"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < kStateCount ? names[i] : "?";
}

// Sets up now only if at least one bubble is already assigned; otherwise Start or the first
// SetState does it, when the bubbles may have arrived.
void Table::Awake() {
  for (eng::Node* bubble : stateObjs)
    if (bubble) {
      EnsureSetUp();
      return;
    }
}

void Table::EnsureSetUp() {
  // The flag makes later calls return at once; a second run would add a second tap handler to each
  // bubble.
  if (setUp_) return;
  setUp_ = true;
  if (!table) table = GetComponent<BaseTable>();
  if (!ornament) ornament = table;
  // The worker's spot must not scale with the table.
  if (serviceTra && GetNode()->Parent() && serviceTra->Parent() != GetNode()->Parent())
    serviceTra->SetParent(GetNode()->Parent(), true);
  BindBubbles();
  ShowBubbles();
  if (eatObj) eatObj->SetActive(false);
  if (foodIcon) foodIcon->GetNode()->SetActive(false);
}

void Table::BindBubbles() {
  for (size_t i = 0; i < stateObjs.size(); ++i) {
    if (!stateObjs[i]) continue;
    auto* button = stateObjs[i]->GetComponent<eng::Button>();
    if (!button) button = stateObjs[i]->AddComponent<eng::Button>();
    button->onClick.Add([this, i] { TapBubble(static_cast<int>(i)); });
  }
}

// The job is saved before SetState overwrites `state`, because ShowBubbles reads claimedJob_ to
// keep that job's bubble up.
void Table::Claim(BaseStaff* worker) {
  claimedJob_ = state;
  worker_ = worker;
  SetState(State::Waiter);
}

BaseStaff* Table::Worker() const { return state == State::Waiter ? worker_.Get() : nullptr; }

// The worker is read before the claim is cleared, and may be null if it no longer exists. Going
// through SetState instead would roll a new order when the job is Order.
BaseStaff* Table::TakeJob(State job) {
  BaseStaff* worker = worker_.Get();
  worker_.Reset();
  claimedJob_ = State::Empty;
  // Quietly: the table is in the job it showed all along (an order keeps its dishes).
  state = job;
  return worker;
}

// Answers beforehand which branch Order(false) will take, so its conditions must stay the same as
// the ones there.
bool Table::TapCooks() const {
  if (!order) return false;
  bool locked = false;
  BubbleDish(*order, locked);
  return !locked || (unlockOffered_ == orderSerial_ && LockedDishesWaited());
}

void Table::TapBubble(int bubble) {
  if (bubble < 0 || bubble >= static_cast<int>(kBubbleJob.size())) return;
  const State job = kBubbleJob[static_cast<size_t>(bubble)];
  BaseStaff* worker = nullptr;
  if (state == State::Waiter && claimedJob_ == job) {
    // An order whose tap only offers the dish-unlock window stays with its waiter.
    if (job == State::Order && !TapCooks()) {
      // The state stays Waiter here, so if the window is answered while the waiter still holds the
      // table, its callback does not start cooking and the waiter goes on.
      Order(false);
      return;
    }
    worker = TakeJob(job);
  }
  // Each tap acts only in the state its bubble shows in (a stale tap does nothing).
  if (state != job) return;
  switch (job) {
    case State::Order:
      Order(false);
      break;
    case State::MealFood:
      MealFood();
      break;
    case State::Account:
      Btn_Account();
      break;
    default:
      Btn_Clean();
      break;
  }
  // Comes last, when the job is done and the table no longer names this worker.
  if (worker) worker->DropJob();
}

bool Table::FaceLeft() const {
  return serviceTra && serviceTra->WorldPosition().x > GetNode()->WorldPosition().x;
}

bool Table::IsUnlock() const { return !ornament || ornament->SlotUnlocked(); }

std::string Table::TableName() const {
  return ornament && ornament->partData ? ornament->partData->data.part : GetNode()->Name();
}

int Table::PeopleNum() const {
  const GuestGroup* g = guest.Get();
  return g ? g->peopleNum : 0;
}

// A share of the eating time, 0 while the slot is locked or its decoration is unknown.
float Table::EatRate() const {
  if (!ornament || !ornament->partData || !ornament->partData->IsUnlock()) return 0;
  const DecorationHindle* deco =
      DataManager::GetModle<Decoration>().GetDecoration(ornament->partData->decoration);
  return deco ? deco->data.funcValue : 0;
}

void Table::GuestSit(GuestGroup* group, Guest* guest1) {
  guest = group;
  if (table && guest1) table->Sit(guest1, guest1->index);
}

// At most one bubble is active; a state without a bubble leaves `shown` at -1, which matches no
// index and hides them all.
void Table::ShowBubbles() {
  int shown = -1;
  // A claimed job keeps its bubble: the player may still tap it.
  switch (state == State::Waiter ? claimedJob_ : state) {
    case State::Order:
      shown = kOrderBubble;
      break;
    case State::MealFood:
      shown = kMealBubble;
      break;
    case State::Account:
      shown = kBillBubble;
      break;
    case State::Clean:
      shown = kCleanBubble;
      break;
    default:
      break;
  }
  for (size_t i = 0; i < stateObjs.size(); ++i)
    if (stateObjs[i]) stateObjs[i]->SetActive(static_cast<int>(i) == shown);
  ShowCookingMark();
}

void Table::MakeCookingMark() {
  // The mark shares the bubbles' parent, so the meal bubble's local position can be copied as it
  // is.
  eng::Node* parent = stateObjs[0] && stateObjs[0]->Parent() ? stateObjs[0]->Parent() : GetNode();
  m_CookingMark = parent->CreateChild("Cooking");
  m_CookingMark->SetLocalPosition(stateObjs[kMealBubble] ? stateObjs[kMealBubble]->LocalPosition()
                                                         : eng::Vec3{0, 95, 0});
  auto image = [](eng::Node* n, const char* sprite) {
    auto* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->SetRaycastTarget(false);
    return img;
  };
  image(m_CookingMark, "table/cooking_back");
  m_CookingRing = image(m_CookingMark->CreateChild("Ring"), "table/cooking_ring");
  m_CookingRing->SetType(eng::ImageType::Filled);
  m_CookingRing->SetFillMethod(eng::FillMethod::Radial360);
  m_CookingRing->SetFillOrigin(2);  // from the top, clockwise
  m_CookingRing->SetFillAmount(0);
  image(m_CookingMark->CreateChild("Pan"), "table/cooking_pan");
}

void Table::ShowCookingMark() {
  const bool cooking = state == State::Cooking;
  if (cooking && !m_CookingMark) MakeCookingMark();
  if (!m_CookingMark) return;
  m_CookingMark->SetActive(cooking);
  // The ring fills as the timer falls: 3 of 12 seconds left gives 1 - 3/12 = 0.75. A cooking time
  // of 0 shows it full instead of dividing by zero.
  if (cooking) m_CookingRing->SetFillAmount(timerCount > 0 ? 1.0f - std::max(0.0f, timer) / timerCount : 1.0f);
}

// For dishes A (not owned), B (owned), C (not owned) the result is C with `locked` true; if all
// are owned it is A with `locked` false. An order without dishes gives nullptr.
DishHindle* Table::BubbleDish(const GuestOrder& o, bool& locked) {
  DishHindle* first = nullptr;
  DishHindle* lastLocked = nullptr;
  for (const auto& [dish, portions] : o.orders) {
    if (!first) first = dish;
    if (!dish->IsUnlock()) lastLocked = dish;
  }
  locked = lastLocked != nullptr;
  return locked ? lastLocked : first;
}

void Table::ShowOrderBubble() {
  if (!stateObjs[kOrderBubble] || !order) return;
  bool locked = false;
  DishHindle* dish = BubbleDish(*order, locked);
  if (!dish) return;
  std::vector<eng::Image*> images;
  stateObjs[kOrderBubble]->GetComponentsInChildren<eng::Image>(images, true);
  // Relies on the order of the images under the bubble: the first is the background, the second
  // the dish icon.
  if (!images.empty()) images[0]->SetSprite(locked ? "dish_pop" : "icon_clean_bg");
  if (images.size() > 1) {
    images[1]->SetSprite(dish->data.dishIcon);
    images[1]->SetNativeSize();
  }
}

// The claim is cleared before the bubbles are refreshed, and listeners run last, so they already
// find the new order and its bubble in place.
void Table::SetState(State s) {
  EnsureSetUp();
  if (s != State::Waiter) {
    claimedJob_ = State::Empty;
    worker_.Reset();
  }
  state = s;
  ShowBubbles();
  if (s == State::Order) {
    GuestGroup* g = guest.Get();
    // Without a group the order is still made, from a count of 1 and without a group's draws, so
    // the later steps have one to work on.
    order = g ? std::make_unique<GuestOrder>(g->GetDishNum(), g->Draws()) : std::make_unique<GuestOrder>(1);
    // The first order gets serial 1, so the initial 0 in unlockOffered_ matches no order.
    ++orderSerial_;
    for (const auto& [dish, portions] : order->orders)
      if (!dish->IsUnlock()) StartRoutine(WaitMinute(dish));
    ShowOrderBubble();
  }
  onStateChanged.Invoke(this, s);
}

// The flag is set on the dish, not on the order, so other orders with the same dish see it too.
eng::Routine Table::WaitMinute(DishHindle* dish) {
  co_await eng::Wait(60.0);
  dish->IsWaitMin = true;
}

// A waiter's call skips the check for dishes not owned and goes straight to cooking; without an
// order nothing happens.
void Table::Order(bool isWaiter) {
  if (!order) return;
  if (!isWaiter) {
    bool locked = false;
    DishHindle* dish = BubbleDish(*order, locked);
    if (locked) {
      // Once the unlock window was offered for this order and the guests have waited the
      // minute a waiter waits for, the player's tap serves it as a waiter would (the bill is
      // halved): a restaurant without waiters never keeps a table on an order nobody takes.
      if (unlockOffered_ == orderSerial_ && LockedDishesWaited()) {
        StartCooking();
        return;
      }
      // Recorded before the window opens, so a later tap on the same order can cook it once the
      // minute is over, even if the window was closed unanswered.
      unlockOffered_ = orderSerial_;
      if (auto& open = ActorHooks::Inst().openDishUnlock) {
        // The window may stay open while a waiter takes the order: continue only if this
        // very order still waits.
        open(dish, [self = eng::Weak<Table>(this), serial = orderSerial_] {
          Table* t = self.Get();
          if (t && t->state == State::Order && t->orderSerial_ == serial) t->StartCooking();
        });
      }
      return;
    }
  }
  StartCooking();
}

// Needs an order. Owned dishes don't count, so an order with only owned dishes passes at once.
bool Table::LockedDishesWaited() const {
  for (const auto& [dish, portions] : order->orders)
    if (!dish->IsUnlock() && !dish->IsWaitMin) return false;
  return true;
}

// A base time of 20 with a cut of 0.25 cooks for 15 seconds. Both timers are set before SetState,
// because entering Cooking already draws the ring from them.
void Table::StartCooking() {
  const float cook = order->CookTime() * (1.0f - OrderMgr::GetFuncData(DecorationFunc::DownCookTime));
  timer = timerCount = cook;
  SetState(State::Cooking);
}

void Table::MealFood() {
  if (foodIcon) {
    // With food "can1" and a draw of 3 the sprite is "can1_3".
    foodIcon->SetSprite(food + "_" + std::to_string(eng::Random::Inst().Range(1, 5)));
    foodIcon->GetNode()->SetActive(true);
  }
  if (GuestGroup* g = guest.Get())
    for (const eng::Weak<Guest>& w : g->guests)
      if (Guest* member = w.Get()) member->SetState(Guest::State::Eating, "");
  // A base time of 5 with an eating rate of 0.2 gives 4 seconds.
  timer = timerCount = eatBaseTime * (1.0f - EatRate());
  SetState(State::Eating);
}

// Only Cooking and Eating run on time. `timer` serves both, which works because each sets it anew
// before it begins.
void Table::Update() {
  if (state == State::Cooking) {
    timer -= static_cast<float>(eng::Time::DeltaTime());
    if (timer <= 0)
      SetState(State::MealFood);
    else
      ShowCookingMark();
  } else if (state == State::Eating) {
    UpdateEating();
  }
}

void Table::MakeEatingBar() {
  eng::Node* parent = stateObjs[0] && stateObjs[0]->Parent() ? stateObjs[0]->Parent() : GetNode();
  eng::Node* bg = parent->CreateChild("EatingBar");
  bg->SetLocalPosition({0, 95, 0});
  bg->SetLocalScale({0.5f, -0.5f, 0.5f});
  m_EatingBgImage = bg->AddComponent<eng::Image>();
  m_EatingBgImage->SetSprite("Sprites/img_progress_eatbg");
  m_EatingBgImage->SetNativeSize();
  m_EatingBgImage->SetRaycastTarget(false);
  eng::Node* fill = bg->CreateChild("Fill");
  fill->SetLocalPosition({0, 0, 0});
  m_EatingImage = fill->AddComponent<eng::Image>();
  m_EatingImage->SetSprite("Sprites/img_progress_eat");
  m_EatingImage->SetNativeSize();
  m_EatingImage->SetType(eng::ImageType::Filled);
  m_EatingImage->SetFillMethod(eng::FillMethod::Horizontal);
  m_EatingImage->SetRaycastTarget(false);
}

// The bar drains where the cooking ring fills: 1 of 4 seconds left shows 0.25. It is made on first
// use, and EndEating relies on it being there.
void Table::UpdateEating() {
  if (!m_EatingBgImage) MakeEatingBar();
  timer -= static_cast<float>(eng::Time::DeltaTime());
  m_EatingBgImage->GetNode()->SetActive(true);
  m_EatingImage->SetFillAmount(timerCount > 0 ? timer / timerCount : 0.0f);
  if (timer <= 0) EndEating();
}

void Table::EndEating() {
  m_EatingBgImage->GetNode()->SetActive(false);
  if (foodIcon) foodIcon->GetNode()->SetActive(false);
  if (eatObj) eatObj->SetActive(true);
  if (GuestGroup* g = guest.Get())
    for (const eng::Weak<Guest>& w : g->guests)
      if (Guest* member = w.Get()) member->SetState(Guest::State::Sit, "");
  SetState(State::Account);
  ActorHooks::Inst().AdvanceLevelGuide(16, 17);
  RubbishMgr* rubbish = RubbishMgr::Inst;
  if (rubbish && rubbish->isGuidePass) {
    // Whether the group leaves rubbish is the group's draw (see GuestGroup::Draws).
    GuestGroup* g = guest.Get();
    // At a rubbish rate of 0.3 a draw of 0.25 leaves rubbish and 0.31 does not. A table whose
    // group is gone takes the general random source.
    const float draw = g ? g->Draws().Value() : eng::Random::Inst().Value();
    if (draw <= DataManager::GetModle<Restaurant>().curLevel().rubishRate) rubbish->SpawnRubbish();
  }
}

// With account 0.2, 2 pieces of rubbish, sold 100 and cost 40 the bill is (1 + 0.2 - 0.1) × 60 =
// 66; a dish not owned makes it 33, and the boost on top of that 165.
float Table::BillAmount(float account, int rubbish, int sold, int cost, bool isSale, bool coinBoost) {
  float amount = (1.0f + account - 0.05f * static_cast<float>(rubbish)) * static_cast<float>(sold - cost);
  if (isSale) amount /= 2.0f;
  if (coinBoost) amount *= 5.0f;
  // A bill never takes coins, however much rubbish lies about.
  return std::max(0.0f, amount);
}

int Table::Account(bool isClick) {
  SetState(State::Clean);
  // Counted before GoOut sends the group away, since the statistics below need the number that
  // dined.
  const int people = PeopleNum();
  if (GuestGroup* g = guest.Get()) g->GoOut();
  // Without an order there is nothing to bill, but the group has left and the table already waits
  // for cleaning.
  if (!order) return 0;
  bool isSale = false;
  const GuestOrder::Bill bill = order->Account(isSale);
  const int rubbish = RubbishMgr::Inst ? RubbishMgr::Inst->RubbishCount() : 0;
  const float amount = BillAmount(DataManager::GetModle<Restaurant>().curLevel().account, rubbish, bill.sold,
                                  bill.cost, isSale, PlayerInfo::Inst().GainCoinTime() >= 1);
  // The fraction is cut off, so 66.9 pays 66 coins.
  const int coins = static_cast<int>(amount);
  SimStats& stats = SimStats::Inst();
  // Only the cashier's bill is credited here. For a tap Btn_Account sees to the coins, and
  // crediting them here as well would pay twice.
  if (!isClick) {
    PlayerInfo::Inst().CoinDeal(coins, Currency::Coin);
    ++stats.tablesPaidByCashier;
    stats.billCoins += coins;
  }
  PlayStats::Bill(isClick, people, order->orders.Portions(), coins);
  ActorHooks::Inst().CompleteService();
  // Profit in percent of the cost; an order that cost nothing reports 0.
  const int margin = bill.cost > 0 ? static_cast<int>(static_cast<float>(bill.sold - bill.cost) /
                                                      static_cast<float>(bill.cost) * 100.0f)
                                   : 0;
  SDK_GA_Manager::Inst().OnCustomEvent(
      isClick ? Custom_Event::Table_Acount_Click : Custom_Event::Table_Acount,
      {{"收益", SDK_GA_Manager::Digits(margin, 2)}});
  return coins;
}

void Table::Btn_Account() {
  const int amount = Account(true);
  ++SimStats::Inst().tablesPaidByTap;
  if (auto& open = ActorHooks::Inst().openBill; open && order) {
    open(this, *order, amount);
  } else {
    // Until the bill window exists the amount is credited here.
    PlayerInfo::Inst().CoinDeal(amount, Currency::Coin);
    SimStats::Inst().billCoins += amount;
  }
}

// The table is already Empty when OrderMgr and StaffMgr are told.
void Table::Btn_Clean() {
  SetState(State::Empty);
  if (OrderMgr::Inst) OrderMgr::Inst->OnEmpty();
  if (eatObj) eatObj->SetActive(false);
  if (StaffMgr::Inst) StaffMgr::Inst->OnWash();
}
