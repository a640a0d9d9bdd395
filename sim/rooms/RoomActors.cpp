/*
 * Carries out what the rooms ask of ornaments, workers and passers-by. The small helpers accept
 * null and turn it into "nothing" (no call, false, 0 or null), so rooms can pass look-up results
 * straight on. SpawnPasserBy does the larger job: it draws a guest row, makes the figure, sets it
 * walking and has it removed on arrival.
 */
#include "sim/rooms/RoomActors.h"

#include "data/models/DGuest.h"
#include "data/models/DataManager.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "sim/guests/FigureLook.h"
#include "sim/guests/Guest.h"
#include "sim/guests/Mover.h"
#include "sim/paths/PathPoint.h"
#include "sim/staff/BaseStaff.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/Ornament.h"

namespace RoomActors {

void InitOrnament(Ornament* ornament, DecorationPartHindle& slot) {
  if (ornament) ornament->Init(&slot);
}

void ChangeOrnament(Ornament* ornament, const std::string& decorationId) {
  if (ornament) ornament->OnChange(decorationId);
}

void AddAllUpgradeEvents(eng::Scene& scene) {
  std::vector<Ornament*> all;
  for (size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i)->GetComponentsInChildren<Ornament>(all, true);
  // Runs only after the ornaments under all the scene's roots have been gathered, so the tree walk
  // is finished before the first one is changed.
  for (Ornament* o : all) o->AddUpgradeEvent();
}

bool IsMoyu(const BaseStaff* staff) { return staff && staff->state == BaseStaff::State::Moyu; }

// 0 for no worker is neither -1 nor 1, so UpdateArrow lights no arrow for it.
int ScreenBorder(const BaseStaff* staff) { return staff ? staff->ScreenBorder() : 0; }

Ornament* OrnamentOn(eng::Node* node) { return node ? node->GetComponent<Ornament>() : nullptr; }

void StaffUnder(eng::Node* node, std::vector<BaseStaff*>& out) {
  if (node) node->GetComponentsInChildren<BaseStaff>(out, true);
}

eng::Node* SpawnPasserBy(eng::Node* parent, PathPoint* from, PathPoint* to) {
  if (!parent || !from || !to || !DataManager::HasModle<DGuest>()) return nullptr;
  const std::vector<GuestData> rows = DataManager::GetModle<DGuest>().GetRandomGuset(1, eng::Random::Inst());  // passers-by leave the guests' draws alone
  if (rows.empty()) return nullptr;
  // Counted before the new figure joins the parent, so it doesn't count itself.
  int guests = 0;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (parent->Child(i)->GetComponent<Guest>()) ++guests;
  eng::Node* n = ActorFx::Create(rows[0].res, parent);
  // Fallback when no figure could be created for this row: one is built from the same resource
  // name, so the code below has a node to work on.
  if (!n) n = FigureLook::Build(parent, rows[0].res, rows[0].res);
  Guest* g = n->GetComponent<Guest>();
  // A figure that already brings its Guest keeps it; a second one is not added.
  if (!g) g = n->AddComponent<Guest>();
  // Needed before the lines below, which use the guest's mover.
  g->EnsureSetUp();
  g->data = rows[0];
  n->SetWorldPosition(from->WorldPosition());
  // Depth follows the number of guests already there: with 3 on the street the newcomer gets -3,
  // the first one 0.
  n->SetLocalZ(static_cast<float>(-guests));
  g->mover->isOut = true;
  g->SetState(Guest::State::OutWalk, "");
  g->mover->DrawAbove();
  // The weak handle covers a figure destroyed before it arrives, for example with its parent: Get
  // then gives null and nothing is destroyed twice.
  g->mover->MoveToPoint(to, [passer = eng::Weak<eng::Node>(n)] {
    if (eng::Node* p = passer.Get()) ActorFx::Destroy(p);
  });
  return n;
}

}  // namespace RoomActors
