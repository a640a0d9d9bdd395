/*
 * Decides when and where rubbish shows, and picks lying pieces for those who ask. Update adds up
 * simulation time and calls SpawnRubbish each time spawnTime is reached; isGuidePass then decides
 * between the one guide spot and a random free one. The spot list is settled by EnsureSpots before
 * it is used, and what is lying is read from each spot's isShow, with no second record here.
 */
#include "sim/rubbish/RubbishMgr.h"

#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/stats/SimStats.h"

RubbishMgr* RubbishMgr::Inst = nullptr;

void RubbishMgr::Awake() { Inst = this; }

void RubbishMgr::Start() {
  // Hidden before the first frame is drawn (not in Awake: the spots may still be waking).
  EnsureSpots();
  // A spot that was already shown before this Start keeps its piece.
  for (Rubbish* r : rubbish)
    if (r && !r->isShow) r->Hide();
}

void RubbishMgr::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void RubbishMgr::EnsureSpots() {
  // The scene is searched at most once, and a list that is already filled is left as it is.
  if (listed_) return;
  listed_ = true;
  if (!rubbish.empty() || !GetScene()) return;
  eng::Scene* scene = GetScene();
  for (size_t i = 0; i < scene->RootCount(); ++i)
    scene->Root(i)->GetComponentsInChildren<Rubbish>(rubbish, true);
}

void RubbishMgr::Update() {
  if (!ScriptMain::isUpdate) return;
  spawnTimer += static_cast<float>(eng::Time::DeltaTime());
  if (spawnTimer < spawnTime) return;
  SpawnRubbish();
  // The overshoot is dropped: after a spawn at 120.02 s the next one again needs the full 120 s.
  // The wait also restarts when no spot was free.
  spawnTimer = 0;
}

void RubbishMgr::SpawnRubbish() {
  EnsureSpots();
  if (!isGuidePass) {
    if (kGuideSpot < static_cast<int>(rubbish.size()) && rubbish[kGuideSpot]) {
      // Counted only if the spot was empty; OnShow runs either way and gives a lying piece a new
      // picture.
      if (!rubbish[kGuideSpot]->isShow) ++SimStats::Inst().rubbishSpawned;
      rubbish[kGuideSpot]->OnShow();
    }
    return;
  }
  std::vector<Rubbish*> free;
  for (Rubbish* r : rubbish)
    if (r && !r->isShow) free.push_back(r);
  // With every spot taken nothing is shown or counted, and there is no index to draw below.
  if (free.empty()) return;
  free[eng::Random::Inst().Range(0, static_cast<int>(free.size()))]->OnShow();
  ++SimStats::Inst().rubbishSpawned;
}

Rubbish* RubbishMgr::GetRubbish() {
  if (!isGuidePass) return nullptr;
  EnsureSpots();
  std::vector<Rubbish*> lying;
  for (Rubbish* r : rubbish)
    if (r && r->isShow) lying.push_back(r);
  if (lying.empty()) return nullptr;
  return lying[eng::Random::Inst().Range(0, static_cast<int>(lying.size()))];
}

int RubbishMgr::RubbishCount() {
  EnsureSpots();
  int n = 0;
  // Claimed pieces count too, since OnSelect leaves isShow set.
  for (Rubbish* r : rubbish)
    if (r && r->isShow) ++n;
  return n;
}

Rubbish* RubbishMgr::GetCheckPoint() {
  EnsureSpots();
  std::vector<Rubbish*> lying;
  for (Rubbish* r : rubbish)
    if (r && r->isShow) lying.push_back(r);
  // The fallback is the whole list, including null entries, so the caller has to expect a null
  // result.
  const std::vector<Rubbish*>& from = lying.empty() ? rubbish : lying;
  if (from.empty()) return nullptr;
  return from[eng::Random::Inst().Range(0, static_cast<int>(from.size()))];
}
