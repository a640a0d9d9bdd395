/*
 * Brings guest groups into the simulation and answers their questions about tables and benches.
 * Update runs the arrival clock; SpawnGuest and InitGuest both go through MakeGroup, which enters
 * the group in curGuest before its OnInit runs. OnEmpty and SetGuestSpeed work from that list, and
 * UnSpawnGuest takes a group out of it before its node is destroyed. GetTable, GetOrderTable and
 * GetWaitTable call EnsureLists first and return the first match, so the order of the lists is the
 * order of preference.
 */
#include "sim/guests/OrderMgr.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/DishHindle.h"
#include "data/models/Staff.h"
#include "data/models/DGuest.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/Mover.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorFx.h"

OrderMgr* OrderMgr::Inst = nullptr;

void OrderMgr::Awake() { Inst = this; }

void OrderMgr::OnDestroy() {
  // The test keeps the destruction of an old instance from clearing the pointer of a newer one
  // whose Awake has already run.
  if (Inst == this) Inst = nullptr;
}

void OrderMgr::EnsureLists() {
  if (listed_) return;
  listed_ = true;
  eng::Scene* scene = GetScene();
  if (!scene) return;
  for (size_t i = 0; i < scene->RootCount(); ++i) {
    eng::Node* root = scene->Root(i);
    // Tested again for each root: the first root that holds a table supplies the whole list, and a
    // list already set is left as it is.
    if (tables.empty()) {
      std::vector<Table*> found;
      root->GetComponentsInChildren<Table>(found, true);
      tables.insert(tables.end(), found.begin(), found.end());
    }
    if (waitTables.empty()) {
      std::vector<TableWait*> found;
      root->GetComponentsInChildren<TableWait>(found, true);
      waitTables.insert(waitTables.end(), found.begin(), found.end());
    }
  }
}

eng::Node* OrderMgr::HallLayer() const { return guestParent ? guestParent->Parent() : nullptr; }

float OrderMgr::GetFuncData(DecorationFunc func) {
  float total = 0;
  if (DataManager::HasModle<Staff>()) total += DataManager::GetModle<Staff>().CountFunc(func);
  if (DataManager::HasModle<DecorationPart>())
    total += DataManager::GetModle<DecorationPart>().CountFunc(func);
  return total;
}

void OrderMgr::Update() {
  // While updates are off the timer keeps its value, so the wait resumes where it stopped.
  if (!ScriptMain::isUpdate) return;
  guestTimer += static_cast<float>(eng::Time::DeltaTime());
  if (guestTimer < guestInterval) return;
  SpawnGuest(false);
  guestTimer = 0;
  // Worked out afresh after each timed group, so a changed effect counts from the next wait: an
  // effect of 0.25 gives (1 - 0.25) * 10 = 7.5 seconds. The very first wait is the field's initial
  // 3.
  guestInterval = (1.0f - GetFuncData(DecorationFunc::UpGuestSpeed)) * 10.0f;
}

GuestGroup* OrderMgr::MakeGroup(eng::Node* layer, eng::Vec3 worldPos) {
  if (!layer) return nullptr;
  // If Create gives no node, a bare one is made, and the component is added below when the node
  // lacks it, so callers get a usable group whenever there is a layer.
  eng::Node* n = ActorFx::Create("GuestGroup", layer);
  if (!n) n = layer->CreateChild("GuestGroup");
  n->SetWorldPosition(worldPos);
  GuestGroup* g = n->GetComponent<GuestGroup>();
  if (!g) g = n->AddComponent<GuestGroup>();
  curGuest.push_back(g);
  return g;
}

void OrderMgr::InitGuest(int num) {
  EnsureLists();
  if (!PathOutMgr::Inst) return;
  // Capped by the number of start points: 5 groups asked for with 3 points gives 3.
  const int n = std::min(num, static_cast<int>(PathOutMgr::Inst->initPoint.size()));
  for (int i = 0; i < n; ++i) {
    PathPoint* at = PathOutMgr::Inst->initPoint[i];
    if (GuestGroup* g = MakeGroup(outGuestParent, at ? at->GetNode()->WorldPosition() : eng::Vec3{})) {
      ++SimStats::Inst().groupsArrived;
      g->OnInit(false);
    }
  }
}

GuestGroup* OrderMgr::SpawnGuest(bool isGuide) {
  EnsureLists();
  GuestGroup* g = nullptr;
  if (!isGuide) {
    const int k = DGuest::Draws().Range(0, 3);
    PathPoint* at = PathOutMgr::Inst ? PathOutMgr::Inst->spwanPoint[k] : nullptr;
    g = MakeGroup(outGuestParent, at ? at->GetNode()->WorldPosition() : eng::Vec3{});
    // Only street groups count as arrived; the guide group is left out of the statistics.
    if (g) ++SimStats::Inst().groupsArrived;
  } else if (guestParent) {
    g = MakeGroup(HallLayer(), guestParent->WorldPosition());
  }
  if (g) g->OnInit(isGuide);
  return g;
}

void OrderMgr::UnSpawnGuest(GuestGroup* guest) {
  auto it = std::find(curGuest.begin(), curGuest.end(), guest);
  // The pointer is used only once it is found in the list, so a second call for the same group
  // does nothing.
  if (it == curGuest.end()) return;
  curGuest.erase(it);
  ActorFx::Destroy(guest->GetNode());
}

Table* OrderMgr::GetTable(Table::State state) {
  EnsureLists();
  for (Table* t : tables)
    if (t && t->IsUnlock() && t->state == state) return t;
  return nullptr;
}

Table* OrderMgr::GetOrderTable() {
  EnsureLists();
  for (Table* t : tables) {
    if (!t || !t->IsUnlock() || t->state != Table::State::Order || !t->order) continue;
    // One dish that is neither unlocked nor marked IsWaitMin holds back the whole order, and the
    // search moves on to the next table. An order without dishes counts as ready.
    bool ready = true;
    for (const auto& [dish, portions] : t->order->orders)
      if (!dish->IsUnlock() && !dish->IsWaitMin) ready = false;
    if (ready) return t;
  }
  return nullptr;
}

TableWait* OrderMgr::GetWaitTable(TableWait::State state) {
  EnsureLists();
  for (TableWait* w : waitTables)
    if (w && w->IsUnlock() && w->state == state) return w;
  return nullptr;
}

void OrderMgr::UpdateFullTip() {
  // The sign also shows when there is no unlocked bench at all.
  if (fullTip) fullTip->SetActive(GetWaitTable(TableWait::State::Empty) == nullptr);
}

// Sends in at most one group per call. MakeGroup appends to curGuest, so the first waiting group
// found is the one that was created earliest.
void OrderMgr::OnEmpty() {
  Table* table = GetTable(Table::State::Empty);
  if (!table) return;
  for (GuestGroup* g : curGuest) {
    if (g && g->state == Guest::State::Wait) {
      g->WaitToTable(table);
      return;
    }
  }
}

float OrderMgr::GetGoServicePos() {
  EnsureLists();
  std::vector<Table*> busy;
  for (Table* t : tables)
    if (t && t->IsUnlock() && t->state != Table::State::Empty) busy.push_back(t);
  if (busy.empty()) return -900.0f;
  Table* t = busy[eng::Random::Inst().Range(0, static_cast<int>(busy.size()))];
  // The sign is turned round: a busy table at local x 350 gives -350.
  return -t->GetNode()->LocalPosition().x;
}

void OrderMgr::SetGuestSpeed(float speed) {
  for (GuestGroup* g : curGuest) {
    if (!g) continue;
    // Guests are held weakly, so members that are already gone are skipped.
    for (const eng::Weak<Guest>& w : g->guests)
      if (Guest* m = w.Get()) m->mover->speed = speed;
  }
}
