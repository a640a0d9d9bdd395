#pragma once
// One group of guests from arrival to leaving: it walks to the door front's centre, then
// enters to the table it claimed, queues on a bench, or turns away; it eats, pays and
// leaves by its street end; a queueing group gives up when its patience runs out.
//
// Made by OrderMgr from the template "GuestGroup" when one is listed (else as a plain
// node) under the layer the group starts on; its members are figures beside it.
#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "framework/pool/PoolObject.h"
#include "sim/guests/Guest.h"

class Table;
class TableWait;
struct GuestData;

class GuestGroup : public PoolObject {
 public:
  // Members, index 0 first (handles: a member may go with the scene before the group).
  std::vector<eng::Weak<Guest>> guests;
  Guest::State state = Guest::State::OutWalk;
  Table* targetTable = nullptr;
  TableWait* tableWait = nullptr;
  float waitTime = 0;
  int peopleNum = 1;
  int outIndex = 0;
  // Members walk the same way points, each standing off them by its own offset (side by
  // side, not in one file) and drawn a little higher or lower by its own pivot. The pivots
  // stay centred across: a walker turning round mirrors about its pivot.
  static constexpr std::array<eng::Vec2, 4> pivots = {eng::Vec2{0.5f, 0.4f}, eng::Vec2{0.5f, 0.46f},
                                                      eng::Vec2{0.5f, 0.52f}, eng::Vec2{0.5f, 0.56f}};
  static constexpr std::array<eng::Vec2, 4> walkOffsets = {eng::Vec2{0, 0}, eng::Vec2{-48, 10},
                                                           eng::Vec2{48, -8}, eng::Vec2{-22, -22}};
  static constexpr eng::Vec2 seatedPivot{0.5f, 0.5f};

  // Draws the group's size and street end and starts it (the group's own source is seeded
  // first, from the guests' source: its members and order come from it, so the n-th group of
  // a run is the same whenever it sits down, and seating one more group shifts no other): towards the door front's centre,
  // or (the tutorial guest) straight to a free table or waiting inside.
  void OnInit(bool isGuide);
  // The portions the members order, each within its guest row's range.
  int GetDishNum() const;
  // The group's own random source (see OnInit).
  eng::Random& Draws() const { return draws_; }
  // A freed table for the group queueing on a bench.
  void WaitToTable(Table* table);
  // The tutorial guest: made inside the hall and sent to the table.
  void WalkToTable(Table* table);
  // The bill is paid: the members leave in turn.
  void GoOut();

  // Game time the group was made (for reports and tests).
  double BornTime() const { return bornTime_; }
  bool IsGuide() const { return isGuide_; }

  // The guests directly under a layer.
  static int GuestsUnder(const eng::Node* layer);

 protected:
  void Update() override;
  void OnDestory() override { DestroyMembers(); }
  void OnDestroy() override { DestroyMembers(); }

 private:
  Guest* MakeMember(const GuestData& row, int i, eng::Node* layer, eng::Vec2 at, float depth, bool outdoor);
  eng::Routine WalkToDoor();
  eng::Routine MemberStart(eng::Weak<Guest> member);
  eng::Routine LeaveBench(bool toTable);
  eng::Routine LeaveTable();
  eng::Routine MakeInHall();
  eng::Routine EnterNext(eng::Weak<Guest> member);
  void OnCenter(Guest* g);
  void EnterHall(Guest* g);
  void OnTable(Guest* g);
  void ToStreet(Guest* g);
  void WalkOff(Guest* g);
  void OnOff(Guest* g);
  void GiveUp();
  void DestroyMembers();
  // Runs `then` with the member when its walk ends, if group and member still live.
  std::function<void()> Then(Guest* g, void (GuestGroup::*then)(Guest*));

  eng::Node* layer_ = nullptr;  // where the group was made
  bool decided_ = false;
  bool isGuide_ = false;
  double bornTime_ = 0;
  mutable eng::Random draws_;
};
