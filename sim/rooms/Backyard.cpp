/*
 * Binds the farm area's nodes, credits planting charges for the time the game was closed and times
 * the thief's visits. Bind runs from the base set-up, so the nodes are known before the rest of
 * OnInit goes on. The farm, vendor and thief are reached through RoomMgr::Hooks(), and each hook
 * is tested before its call, so an unset one is skipped. The charge count lives in PlayerInfo;
 * this room holds only the timer that raises it.
 */
#include "sim/rooms/Backyard.h"

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorHooks.h"

namespace {
constexpr int kSeedTimeCap = 20;
}

void Backyard::Bind() {
  if (lands.empty() && content)
    for (int i = 1;; ++i) {
      // The search stops at the first missing number: with Land1, Land2 and Land4 in the tree,
      // only two plots are listed.
      eng::Node* land = content->FindDeep("Land" + std::to_string(i));
      if (!land) break;
      lands.push_back(land);
    }
  if (!seedPanel && content) seedPanel = content->FindDeep("SeedPanel");
  if (!seedSelect && seedPanel) seedSelect = seedPanel->FindDeep("SeedSelect");
  if (seedPanel) seedPanel->SetActive(false);
  BindRoomButton("BtnKitchen", Room::kitchen);
}

void Backyard::OnInit() {
  BaseRoom::OnInit();
  if (RoomMgr::Hooks().initFarm) RoomMgr::Hooks().initFarm(GetNode());
  isUnlock = DataManager::HasModle<Restaurant>() && DataManager::GetModle<Restaurant>().Level() > 0;
  OnTipUpdate();
  // Planting charges recover while the game is closed too.
  if (eng::Prefs::HasKey("offlineTime")) {
    const eng::DateTime last = SPrefs::GetDateTime("offlineTime", eng::DateTime::Now());
    // The cast drops the fraction, so 90 seconds away count as 1 minute. A clock set back gives no
    // positive number and adds nothing.
    const int minutes = static_cast<int>((eng::DateTime::Now() - last).TotalMinutes());
    if (minutes > 0) {
      PlayerInfo& p = PlayerInfo::Inst();
      // The sum is made in 64 bits so that a very long absence can't overflow before the cap
      // applies: 15 charges plus 30 minutes is 45, stored as 20.
      p.SetResidueSeedTime(
          static_cast<int>(std::min<int64_t>(kSeedTimeCap, int64_t{p.ResidueSeedTime()} + minutes)));
    }
  }
  // Also on a first start: charges below the cap recover while the game runs.
  SeedTimeCountdown();
}

void Backyard::SeedTimeCountdown() {
  // A second timer would double the rate, hence the running check. The timer ends itself at the
  // cap, so recovery after charges are spent needs a new call here.
  if (PlayerInfo::Inst().ResidueSeedTime() >= kSeedTimeCap || SeedRecoveryRunning()) return;
  seedRecovery_ = InvokeRepeating(
      [this] {
        PlayerInfo& p = PlayerInfo::Inst();
        p.SetResidueSeedTime(p.ResidueSeedTime() + 1);
        if (p.ResidueSeedTime() >= kSeedTimeCap) {
          CancelInvoke(seedRecovery_);
          // Clearing the handle is what makes SeedRecoveryRunning false and lets a later call
          // start again.
          seedRecovery_ = {};
        }
      },
      60.0, 60.0);
}

void Backyard::OnOpen(float time) {
  BaseRoom::OnOpen(time);
  if (RoomMgr::Hooks().openFarmWindow) RoomMgr::Hooks().openFarmWindow();
  if (RoomMgr::Hooks().saleManEntering) RoomMgr::Hooks().saleManEntering(false);
  if (RoomMgr::Hooks().refreshSeedItems) RoomMgr::Hooks().refreshSeedItems();
}

void Backyard::OnUnlock() {
  isUnlock = true;
  if (RoomMgr::Hooks().saleManEntering) RoomMgr::Hooks().saleManEntering(true);
}

// Replaces the base test: ripe plots or a waiting thief count here, not idle workers.
bool Backyard::HasMoyu() {
  const auto& h = RoomMgr::Hooks();
  return (h.anyPlotReadyToReap && h.anyPlotReadyToReap()) || (h.thiefWaiting && h.thiefWaiting());
}

void Backyard::Update() {
  const auto& h = RoomMgr::Hooks();
  const bool thiefShowing = h.thiefShowing && h.thiefShowing();
  // Like the other visitors' schedules, the thief's stands still while a guide step shows.
  if (!isUnlock || thiefShowing || ActorHooks::Inst().Guiding() || !(h.anyPlotWithCrop && h.anyPlotWithCrop())) return;
  // The early return above leaves the timer as it is, so the 240 seconds count only unlocked time
  // with a crop standing, and a pause doesn't restart them.
  thiefTimer += static_cast<float>(eng::Time::DeltaTime());
  if (thiefTimer >= thiefTime) {
    thiefTimer = 0.0f;
    if (h.thiefShow) h.thiefShow();
  }
}

void Backyard::Btn_Kitchen() { EnterRoom(Room::kitchen); }
