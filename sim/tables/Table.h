#pragma once
// The order state machine of one dining table and the group seated at it: order, cooking,
// serving, eating, paying, clearing. Workers (or the player's taps on the bubbles) move it
// along; paying credits the bill.
//
// Template component "Table" (on the node that carries the TableCommon or TableInterval):
//   { "serviceTra": "<node where a worker stands>", "clothPathPoint": "<node with the
//     PathPoint next to the table>", "food": "can1", "stateObjs": [<order bubble>, <meal
//     bubble>, <bill bubble>, <dirty-table bubble>], "foodIcon": "<node with the meal
//     Image>", "eatObj": "<empty dishes node>", "eatBaseTime": 5 }.
//   A tap on the order bubble calls Order(false), on the meal bubble MealFood(), on the
//   bill bubble Btn_Account(), on the dirty-table bubble Btn_Clean(); each bubble gets a
//   Button when it has none.
//
// A worker claims a job with Claim(): the table is in `Waiter` until the job is done, and
// the job's bubble stays up. A tap on it does the job at once all the same: the table takes
// the job back from the worker (TakeJob), does it, and the worker drops it (its walk and
// timed job end) and goes on to other work. So the job is done once, by whoever comes first.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/interact/HandlerList.h"
#include "sim/tables/GuestOrder.h"

namespace eng {
class Image;
}
class BaseTable;
class DishHindle;
class Guest;
class GuestGroup;
class BaseStaff;
class Ornament;
class PathPoint;

class Table : public eng::Component {
 public:
  enum class State {
    Empty = 0,
    WaitGuest = 1,
    Order = 2,
    Cooking = 3,
    MealFood = 4,
    Eating = 5,
    Account = 6,
    Clean = 7,
    Waiter = 8,
  };
  static constexpr int kStateCount = 9;
  static const char* StateName(State s);

  eng::Node* serviceTra = nullptr;
  PathPoint* clothPathPoint = nullptr;
  std::string food = "can1";
  std::array<eng::Node*, 4> stateObjs{};
  State state = State::Empty;
  Ornament* ornament = nullptr;
  BaseTable* table = nullptr;
  eng::Image* foodIcon = nullptr;
  eng::Node* eatObj = nullptr;
  eng::Weak<GuestGroup> guest;
  float timer = 0;
  float timerCount = 0;
  std::unique_ptr<GuestOrder> order;
  float eatBaseTime = 5;
  eng::Image* m_EatingImage = nullptr;
  eng::Image* m_EatingBgImage = nullptr;
  // While the kitchen cooks the order: a pan in a ring that fills with the cooking time,
  // where the meal bubble will show (made on the first cooking).
  eng::Node* m_CookingMark = nullptr;
  eng::Image* m_CookingRing = nullptr;

  // Raised after every state change (screens and tests follow the table with it).
  eng::HandlerList<Table*, State> onStateChanged;

  // The worker standing at serviceTra faces left.
  bool FaceLeft() const;
  bool IsUnlock() const;
  std::string TableName() const;
  int PeopleNum() const;
  // The eating-time cut of the table's decoration.
  float EatRate() const;

  void GuestSit(GuestGroup* group, Guest* guest1);
  // Any state but `Waiter` also ends a worker's claim.
  void SetState(State s);

  // The worker reserves the job the table is in (Order, MealFood, Account or Clean).
  void Claim(BaseStaff* worker);
  // The worker holding the table's job, or nullptr.
  BaseStaff* Worker() const;
  // The job a worker has claimed (the state before `Waiter`); Empty when none is claimed.
  State ClaimedJob() const { return claimedJob_; }
  // The player's tap on bubble `bubble` (0 order, 1 meal, 2 bill, 3 dirty table): does its
  // job, also when a worker holds it; a tap on a bubble not shown does nothing.
  void TapBubble(int bubble);
  // Starts cooking. From the player's tap (isWaiter false) an order with a dish the
  // player does not own opens the dish-unlock window instead; a tap after the window was
  // offered for this order, once its dishes not owned have waited their minute, cooks it
  // as a waiter would.
  void Order(bool isWaiter);
  // The meal is served: eating starts.
  void MealFood();
  void Btn_Account();
  // Pays the bill (the cashier credits it, a tap hands it to the bill window), the group
  // leaves. Returns the amount.
  int Account(bool isClick);
  void Btn_Clean();

  // The bill: (1 + income rate − 0.05 per rubbish lying) × profit, halved with a dish the
  // player does not own, ×5 under the coin boost; single precision.
  static float BillAmount(float account, int rubbish, int sold, int cost, bool isSale, bool coinBoost);
  // The dish an order bubble shows: the last dish not owned, else the first.
  static DishHindle* BubbleDish(const GuestOrder& order, bool& locked);

  // Finds its furniture, moves the service spot out of the table's scale and binds the
  // bubbles (once; a table built in code may get its bubbles after Awake).
  void EnsureSetUp();

 protected:
  void Awake() override;
  void Start() override { EnsureSetUp(); }
  void Update() override;

 private:
  void ShowBubbles();
  void BindBubbles();
  void StartCooking();
  void UpdateEating();
  void EndEating();
  void MakeEatingBar();
  void MakeCookingMark();
  void ShowCookingMark();
  void ShowOrderBubble();
  eng::Routine WaitMinute(DishHindle* dish);
  // Ends a worker's claim on `job` and puts the table back in it; returns the worker.
  BaseStaff* TakeJob(State job);
  // The order bubble's tap would cook the order (and not open the dish-unlock window).
  bool TapCooks() const;
  bool setUp_ = false;
  bool LockedDishesWaited() const;
  State claimedJob_ = State::Empty;
  eng::Weak<BaseStaff> worker_;
  int orderSerial_ = 0;    // tells a continued order from a later group's
  int unlockOffered_ = 0;  // the order serial the unlock window was last offered for
};
