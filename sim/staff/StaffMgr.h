#pragma once
// The hired staff: binds each figure to its staff row, hands out work every frame (first
// an idle waiter, then a cashier, then a cleaner, at most one of each per frame, in scene
// order), gives the washers their dishes and times the two visiting characters.
//
// Template component "StaffMgr": { "waiters": [<nodes>], "cashiers": [...], "cleaners":
//   [...], "washers": [...], "staffs": [<every figure>] }. Empty lists are filled from
//   the scene's figures in tree order at OnInit.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sim/staff/BaseStaff.h"

class Cashier;
class Cleaner;
class StaffHindle;
class Waiter;
class Washer;

class StaffMgr : public eng::Component {
 public:
  static StaffMgr* Inst;
  static constexpr float caishenTime = 120.0f;
  static constexpr float checkTime = 240.0f;

  std::vector<Waiter*> waiters;
  std::vector<Cashier*> cashiers;
  std::vector<Cleaner*> cleaners;
  std::vector<Washer*> washers;  // one washing place each
  std::vector<BaseStaff*> staffs;
  std::map<std::string, BaseStaff*> staffDic;
  float caishenTimer = 0;
  bool isChecker = false;
  StaffHindle* caishenData = nullptr;

  // Binds every figure to its staff row (start-up).
  void OnInit();
  void OnStaffUnlock(const std::string& id);
  void OnStaffChangeCloth(const std::string& id, const std::string& clothId);
  // A table was cleared: its dishes go to the first hired washer not washing, who washes
  // for 10 s from now; when every hired washer is busy, the first one washes 10 s from now.
  void OnWash();
  Waiter* GetWaiter(BaseStaff::State state);
  Cashier* GetCashier(BaseStaff::State state);
  Cleaner* GetCleaner(BaseStaff::State state);
  // The walking speed of every figure (the speed boost doubles it).
  void SetStaffSpeed(float speed);

 protected:
  void Awake() override { Inst = this; }
  void OnDestroy() override;
  void Update() override;

 private:
  void VisitorSchedule(float dt);
};
