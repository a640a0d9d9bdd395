#pragma once
// What every worker figure shares: its staff row and outfit, the animation flags of its
// states, timed jobs, walking home, and idling ("Moyu"): a worker left long enough stops,
// shows a bubble and waits for the player's tap, which pays a small reward.
//
// Template component (one of "Waiter", "Cashier", "Cleaner", "Chef", "Washer",
//   "YingBing"): { "staffId": "fwy_fw1", "popo": "<node with the idle bubble Image>",
//   "workOnObj": "<node shown while working>" (Chef, Washer) }. Its room is the BaseRoom
//   above it; the outfit is made under the figure from "Prefab/Staff/" + outfit id (or
//   drawn in code when no such template is listed). Walkers get a Mover when they have
//   none.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"

namespace eng {
class Animator;
class Button;
class Graphic;
class Image;
}  // namespace eng
class BaseRoom;
class Mover;
class PathPoint;
class StaffHindle;
class Table;

class BaseStaff : public eng::Component {
 public:
  enum class State { Idle = 0, Moyu = 1, Walk = 2, Work = 3, Working = 4 };
  static constexpr float kMoyuEnd = 30.0f;

  std::string staffId;
  BaseRoom* room = nullptr;
  eng::Animator* animator = nullptr;
  State state = State::Idle;
  StaffHindle* data = nullptr;
  eng::Node* rect = nullptr;
  eng::Vec2 initPos;
  PathPoint* cloestPoint = nullptr;
  Mover* mover = nullptr;
  std::string curIndex;
  float moyuTimer = 0;
  eng::Graphic* raycaster = nullptr;
  eng::Image* popo = nullptr;
  eng::Vec3 initScale{1, 1, 1};

  StaffHindle* Data() const { return data; }

  // Binds the staff row and dresses the figure; it shows exactly while hired.
  void OnInit(StaffHindle* row);
  // Looks for work (waiters, cashiers and cleaners override it).
  virtual void OnWork();
  // The player did this worker's job at its table: the walk and the timed job end where they
  // are and the worker looks for other work (or walks home).
  void DropJob();
  // Walks home, then enters `state` (idling starts there for Moyu).
  void BackInit(State s);
  void OnMoyu();
  // Ends idling; with a tap the reward is drawn, credited and shown.
  void MoyuEnd(bool isClick);
  // The idle time of the row has passed since idling last started or ended by itself.
  bool IsMoyu() const;
  // −1 or 1 when idling off the left or right edge of the screen, else 0.
  int ScreenBorder() const;
  void LoadCloth(const std::string& id);
  // The outfit object under `parent`, or nullptr (logged) when it cannot be made.
  static eng::Node* SpawnCloth(eng::Node* parent, const std::string& clothId);

  // Enters `s` with animation flag `index` ("" = the state's own); in Working, `action`
  // runs after (1 − rate) × the row's serve time.
  void SetState(State s, const std::string& index = "", std::function<void()> action = {}, float rate = 0);
  // The seconds one job takes at the worker's rate.
  float JobSeconds(float rate) const;
  bool IsUnlock() const;

  // Finds the room, walker, bubble and tap target; records home (idempotent).
  void EnsureSetUp();

 protected:
  void Awake() override { EnsureSetUp(); }
  void Start() override;
  void Update() override;
  virtual void OnStateChanged() {}
  // Walk to the table's service spot, face it and do a timed job there.
  void WorkAtTable(Table* table, const std::string& flag, std::function<void(Table*)> done);
  void RefreshRoom();

 private:
  void OnClick();
  eng::Node* cloth_ = nullptr;
  eng::Button* button_ = nullptr;
  eng::RoutineHandle job_;
  bool setUp_ = false;
  bool homed_ = false;
};
