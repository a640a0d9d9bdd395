/*
 * Takes a group of guests through its visit, mostly as a chain of walks whose ends call the next
 * step. Outdoors the members walk to the centre, where the first arrival settles table, bench or
 * departure for the whole group; later steps seat them, and GoOut sends them back through the hall
 * to the street. These steps share state, targetTable and tableWait, while the routines send
 * members off half a second apart. The member with the highest index closes a stage for the group.
 */
#include "sim/guests/GuestGroup.h"

#include "data/models/DGuest.h"
#include "data/models/DataManager.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "sim/guests/FigureLook.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"

namespace {

// Changes a figure's pivot without moving its picture (the pivot's point moves instead).
void KeepPlace(eng::Node* n, eng::Vec2 pivot) {
  // The two centres differ by the jump the new pivot caused, and adding before minus after cancels
  // it: a centre that went from y 100 to 110 moves the node down by 10.
  const eng::Vec2 before = n->WorldRect().Center();
  n->SetPivot(pivot);
  const eng::Vec2 after = n->WorldRect().Center();
  const eng::Vec3 at = n->WorldPosition();
  n->SetWorldPosition({at.x + before.x - after.x, at.y + before.y - after.y, at.z});
}

// Puts a figure at a world position under its current parent, at depth `z`.
void PlaceAt(eng::Node* n, eng::Vec2 world, float z) {
  eng::Vec2 local = n->Parent() ? n->Parent()->InverseTransformPoint(world) : world;
  n->SetLocalPosition({local.x, local.y, z});
}

eng::Vec2 WorldOf(const PathPoint* p) { return p ? p->GetNode()->WorldPosition().XY() : eng::Vec2{}; }

eng::Node* OutLayer() { return OrderMgr::Inst ? OrderMgr::Inst->outGuestParent : nullptr; }

}  // namespace

int GuestGroup::GuestsUnder(const eng::Node* layer) {
  if (!layer) return 0;
  int n = 0;
  for (size_t i = 0; i < layer->ChildCount(); ++i)
    if (layer->Child(i)->GetComponent<Guest>()) ++n;
  return n;
}

std::function<void()> GuestGroup::Then(Guest* g, void (GuestGroup::*then)(Guest*)) {
  // Weak handles, since the walk may end after the group or the member has been destroyed; the
  // callback then does nothing.
  return [self = eng::Weak<GuestGroup>(this), member = eng::Weak<Guest>(g), then] {
    GuestGroup* group = self.Get();
    Guest* m = member.Get();
    if (group && m) (group->*then)(m);
  };
}

Guest* GuestGroup::MakeMember(const GuestData& row, int i, eng::Node* layer, eng::Vec2 at, float depth,
                              bool outdoor) {
  eng::Node* n = ActorFx::Create(row.res, layer);
  if (!n) n = FigureLook::Build(layer, row.res, row.res);
  Guest* g = n->GetComponent<Guest>();
  if (!g) g = n->AddComponent<Guest>();
  g->EnsureSetUp();
  g->data = row;
  g->index = i;
  n->SetPivot(pivots[i % pivots.size()]);
  PlaceAt(n, at, depth);
  g->mover->isOut = outdoor;
  g->mover->offset = walkOffsets[static_cast<size_t>(i) % walkOffsets.size()];
  guests.push_back(g);
  return g;
}

void GuestGroup::OnInit(bool isGuide) {
  isGuide_ = isGuide;
  layer_ = GetNode()->Parent();
  bornTime_ = eng::Time::GameTime();
  // Size, street end, members and portions draw from this one source in turn, so an added or
  // reordered draw changes what the same seed gives afterwards. The tutorial group draws a size
  // too, then overrides it with 1.
  draws_.SetSeed(DGuest::Draws().Next());
  peopleNum = draws_.Range(1, 5);
  outIndex = draws_.Range(0, 3);
  if (!isGuide) {
    StartRoutine(WalkToDoor());
    return;
  }
  peopleNum = 1;
  if (Table* table = OrderMgr::Inst ? OrderMgr::Inst->GetTable(Table::State::Empty) : nullptr) {
    WalkToTable(table);
  } else {
    state = Guest::State::Wait;
    // Seconds of patience: with a bonus of 0.5 the single tutorial guest waits 1.5 * 1 * 3 = 4.5.
    waitTime =
        (1.0f + OrderMgr::GetFuncData(DecorationFunc::UpWaitTime)) * static_cast<float>(peopleNum) * 3.0f;
  }
}

// Each call draws afresh and moves the group's source on, so two calls can give different totals.
// Members already gone add nothing, and the result is at least 1.
int GuestGroup::GetDishNum() const {
  int total = 0;
  for (const eng::Weak<Guest>& w : guests)
    if (const Guest* g = w.Get())
      total += draws_.Range(g->data.orderNum[0], g->data.orderNum[1] + 1);
  return total > 0 ? total : 1;
}

eng::Routine GuestGroup::WalkToDoor() {
  state = Guest::State::OutWalk;
  const std::vector<GuestData> rows = DataManager::GetModle<DGuest>().GetRandomGuset(peopleNum, draws_);
  if (rows.empty()) co_return;
  const int count = GuestsUnder(layer_);
  const eng::Vec2 at = GetNode()->WorldPosition().XY();
  for (int i = 0; i < peopleNum; ++i) {
    // Rows are reused in turn if fewer came back than there are members. With 3 guests on the
    // layer already, the new depths are -3, -4 and so on, one for each member.
    Guest* g = MakeMember(rows[i % rows.size()], i, layer_, at, static_cast<float>(-count - i), true);
    g->SetState(Guest::State::OutWalk, "");
    StartRoutine(MemberStart(g));
    if (i + 1 < peopleNum) co_await eng::Wait(0.5);
  }
}

eng::Routine GuestGroup::MemberStart(eng::Weak<Guest> member) {
  co_await eng::NextFrame();
  Guest* g = member.Get();
  if (!g || !PathOutMgr::Inst) co_return;
  g->mover->DrawAbove();
  g->mover->MoveToPoint(PathOutMgr::Inst->centerPoint, Then(g, &GuestGroup::OnCenter));
}

void GuestGroup::OnCenter(Guest* g) {
  OrderMgr* mgr = OrderMgr::Inst;
  if (!mgr) return;
  // Only the first member to arrive searches; the others follow its result, so the group stays
  // together and is counted as turned away once.
  if (!decided_) {
    decided_ = true;
    targetTable = mgr->GetTable(Table::State::Empty);
    tableWait = mgr->GetWaitTable(TableWait::State::Empty);
    // Patience grows with the group: four guests with a bonus of 0.25 get 1.25 * 4 * 2 = 10
    // seconds, which run only while the state is Wait.
    waitTime =
        (1.0f + OrderMgr::GetFuncData(DecorationFunc::UpWaitTime)) * static_cast<float>(peopleNum) * 2.0f;
    if (!targetTable && !tableWait) ++SimStats::Inst().groupsTurnedAway;
  }
  // A table wins over a bench. It is claimed now, before anyone has entered, which takes it out of
  // the Empty state that arriving groups ask for.
  if (targetTable) {
    if (targetTable->state != Table::State::WaitGuest) targetTable->SetState(Table::State::WaitGuest);
    g->mover->MoveToPoint(PathOutMgr::Inst->doorPoint, Then(g, &GuestGroup::EnterHall));
  } else if (!tableWait) {
    WalkOff(g);
  } else {
    if (tableWait->state != TableWait::State::Sit) {
      tableWait->state = TableWait::State::Sit;
      mgr->UpdateFullTip();
    }
    g->mover->MoveToPoint(tableWait->closePoint,
                          [self = eng::Weak<GuestGroup>(this), member = eng::Weak<Guest>(g)] {
                            GuestGroup* group = self.Get();
                            Guest* m = member.Get();
                            if (!group || !m || !group->tableWait) return;
                            KeepPlace(m->GetNode(), seatedPivot);
                            group->tableWait->Sit(m, m->index);
                            // Update counts patience down only in this state, so the clock starts
                            // when the highest index sits: member 3 in a group of four.
                            if (m->index == group->peopleNum - 1) group->state = Guest::State::Wait;
                          });
  }
}

void GuestGroup::Update() {
  if (state != Guest::State::Wait) return;
  waitTime -= static_cast<float>(eng::Time::DeltaTime());
  if (waitTime <= 0) GiveUp();
}

void GuestGroup::GiveUp() {
  ++SimStats::Inst().groupsGaveUp;
  if (!tableWait) {
    // The tutorial guest waiting inside has no figure yet and nowhere to walk from.
    state = Guest::State::GoOut;
    if (OrderMgr::Inst) OrderMgr::Inst->UnSpawnGuest(this);
    return;
  }
  // The bench is free at once, but tableWait keeps pointing to it because LeaveBench starts the
  // walk from its closePoint.
  tableWait->state = TableWait::State::Empty;
  if (OrderMgr::Inst) OrderMgr::Inst->UpdateFullTip();
  state = Guest::State::OutWalk;
  StartRoutine(LeaveBench(false));
}

void GuestGroup::WaitToTable(Table* table) {
  if (!tableWait) {
    WalkToTable(table);
    return;
  }
  targetTable = table;
  table->SetState(Table::State::WaitGuest);
  tableWait->state = TableWait::State::Empty;
  if (OrderMgr::Inst) OrderMgr::Inst->UpdateFullTip();
  StartRoutine(LeaveBench(true));
}

eng::Routine GuestGroup::LeaveBench(bool toTable) {
  state = Guest::State::OutWalk;
  eng::Node* out = OutLayer();
  if (!out || !tableWait) co_return;
  const int count = GuestsUnder(out);
  const eng::Vec2 at = WorldOf(tableWait->closePoint);
  // A copy, because the loop pauses between members and DestroyMembers may clear guests during a
  // pause.
  const std::vector<eng::Weak<Guest>> members = guests;
  for (size_t i = 0; i < members.size(); ++i) {
    Guest* g = members[i].Get();
    if (g) {
      g->GetNode()->SetParent(out, false);
      g->GetNode()->SetLocalScale(1.0f);
      g->GetNode()->SetPivot(pivots[i % pivots.size()]);
      // Leaving depths count upwards, unlike the negative ones used on arrival: with 3 guests on
      // the layer, members get 3, 4, 5.
      PlaceAt(g->GetNode(), at, static_cast<float>(count) + static_cast<float>(i));
      g->SetState(Guest::State::OutWalk, "");
      g->mover->isOut = true;
      g->mover->SetSorted(true);
      if (toTable)
        g->mover->MoveToPoint(PathOutMgr::Inst->doorPoint, Then(g, &GuestGroup::EnterHall));
      else
        WalkOff(g);
    }
    if (i + 1 < members.size()) co_await eng::Wait(0.5);
  }
}

void GuestGroup::EnterHall(Guest* g) {
  OrderMgr* mgr = OrderMgr::Inst;
  eng::Node* hall = mgr ? mgr->HallLayer() : nullptr;
  if (!hall || !targetTable) return;
  eng::Node* n = g->GetNode();
  // Counted before the member joins the layer, so it does not count itself: index 2 with 3 guests
  // inside gets depth -5.
  const int before = GuestsUnder(hall);
  n->SetParent(hall, false);
  n->SetLocalScale(1.0f);
  g->mover->DrawAbove();
  n->SetPivot(pivots[g->index % pivots.size()]);
  PlaceAt(n, mgr->guestParent->WorldPosition().XY(), static_cast<float>(-g->index - before));
  g->SetState(state, "");
  g->mover->isOut = false;
  StartRoutine(EnterNext(g));
}

eng::Routine GuestGroup::EnterNext(eng::Weak<Guest> member) {
  co_await eng::NextFrame();
  Guest* g = member.Get();
  if (!g || !targetTable) co_return;
  g->mover->DrawAbove();
  g->mover->MoveToServicePoint(targetTable, Then(g, &GuestGroup::OnTable));
}

void GuestGroup::OnTable(Guest* g) {
  if (!targetTable) return;
  KeepPlace(g->GetNode(), seatedPivot);
  // Read after KeepPlace, since changing the pivot moves the node's position even though the
  // picture stays.
  g->sitPos = g->GetNode()->WorldPosition();
  targetTable->GuestSit(this, g);
  // Lower indices only sit down; the highest one marks the group seated, counts it once and moves
  // the table on to ordering.
  if (g->index != peopleNum - 1) return;
  state = Guest::State::Sit;
  ++SimStats::Inst().groupsSeated;
  targetTable->SetState(Table::State::Order);
  ActorHooks::Inst().AdvanceLevelGuide(1, 2);
}

void GuestGroup::WalkToTable(Table* table) {
  targetTable = table;
  state = Guest::State::Walk;
  table->SetState(Table::State::WaitGuest);
  StartRoutine(MakeInHall());
}

eng::Routine GuestGroup::MakeInHall() {
  const std::vector<GuestData> rows = DataManager::GetModle<DGuest>().GetRandomGuset(peopleNum, draws_);
  eng::Node* hall = OrderMgr::Inst ? OrderMgr::Inst->HallLayer() : nullptr;
  if (rows.empty() || !hall) co_return;
  const int count = GuestsUnder(hall);
  const eng::Vec2 at = GetNode()->WorldPosition().XY();
  for (int i = 0; i < peopleNum; ++i) {
    Guest* g = MakeMember(rows[i % rows.size()], i, hall, at, static_cast<float>(-count - i), false);
    g->SetState(Guest::State::Walk, "");
    g->mover->MoveToServicePoint(targetTable, Then(g, &GuestGroup::OnTable));
    if (i + 1 < peopleNum) co_await eng::Wait(0.5);
  }
}

void GuestGroup::GoOut() {
  state = Guest::State::GoOut;
  StartRoutine(LeaveTable());
}

eng::Routine GuestGroup::LeaveTable() {
  OrderMgr* mgr = OrderMgr::Inst;
  eng::Node* hall = mgr ? mgr->HallLayer() : nullptr;
  if (!hall || !PathHouseMgr::Inst) co_return;
  const int count = GuestsUnder(hall);
  const std::vector<eng::Weak<Guest>> members = guests;
  for (size_t i = 0; i < members.size(); ++i) {
    Guest* g = members[i].Get();
    if (g) {
      // Up from the seat where it sits (the strip may have scrolled since it sat down):
      // it walks off from there, its picture never jumps.
      eng::Node* n = g->GetNode();
      // Read before the change of parent, so PlaceAt can put the figure back on the same spot
      // under the hall.
      const eng::Vec2 at = n->WorldPosition().XY();
      n->SetParent(hall, false);
      n->SetLocalScale(1.0f);
      n->SetLocalRotation(0.0f);
      PlaceAt(n, at, static_cast<float>(count) + static_cast<float>(i));
      // Only after PlaceAt: the saved position belongs to the seated pivot, and KeepPlace then
      // swaps in the walking one without shifting the picture.
      KeepPlace(n, pivots[i % pivots.size()]);
      g->SetState(Guest::State::GoOut, "");
      g->mover->isOut = false;
      g->mover->SetSorted(true);
      g->mover->MoveToPoint(PathHouseMgr::Inst->goOutPoint, Then(g, &GuestGroup::ToStreet));
    }
    if (i + 1 < members.size()) co_await eng::Wait(0.5);
  }
}

void GuestGroup::ToStreet(Guest* g) {
  eng::Node* out = OutLayer();
  if (!out || !PathOutMgr::Inst) return;
  eng::Node* n = g->GetNode();
  n->SetParent(out, false);
  PlaceAt(n, WorldOf(PathOutMgr::Inst->doorPoint), n->LocalZ());
  g->mover->isOut = true;
  WalkOff(g);
}

void GuestGroup::WalkOff(Guest* g) {
  // outIndex was drawn once in OnInit, so the members leave by the same street end; the remainder
  // keeps the index within 0 to 2.
  PathPoint* end =
      PathOutMgr::Inst ? PathOutMgr::Inst->spwanPoint[static_cast<size_t>(outIndex) % 3] : nullptr;
  g->mover->MoveToPoint(end, Then(g, &GuestGroup::OnOff));
}

void GuestGroup::OnOff(Guest* g) {
  // The figure is only hidden here; DestroyMembers removes it with the group. The highest index,
  // last to set off, hands the group back to OrderMgr.
  g->GetNode()->SetActive(false);
  if (g->index == peopleNum - 1 && OrderMgr::Inst) OrderMgr::Inst->UnSpawnGuest(this);
}

void GuestGroup::DestroyMembers() {
  for (const eng::Weak<Guest>& w : guests)
    if (Guest* g = w.Get()) ActorFx::Destroy(g->GetNode());
  // Both destroy hooks come here, and the emptied list leaves a second call nothing to do.
  guests.clear();
}
