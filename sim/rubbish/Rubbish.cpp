/*
 * Takes one rubbish spot from showing to swept. OnShow lays out a random piece; a tap goes through
 * Btn_Click, which starts the sweep and calls OnClean two seconds later. OnClean hides the node
 * and credits the coins, whoever did the sweeping. isShow marks a piece that counts as lying
 * there, isSelect one that has been claimed through OnSelect.
 */
#include "sim/rubbish/Rubbish.h"

#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorFx.h"

namespace {
constexpr double kSweepSeconds = 2.0;
}

void Rubbish::EnsureSetUp() {
  // Both Awake and OnShow come here; a second pass would add a second click handler to the button.
  if (isInit) return;
  isInit = true;
  rect = GetNode();
  if (!icon) icon = GetComponent<eng::Image>();
  button_ = GetComponent<eng::Button>();
  if (!button_) button_ = AddComponent<eng::Button>();
  button_->onClick.Add([this] { Btn_Click(); });
  if (animator) animator->SetActive(false);
}

PathPoint* Rubbish::GetPathPoint() {
  // The nearest point is looked up once and kept. While there is no PathHouseMgr the answer is
  // nullptr, and the next call tries again.
  if (!pathPoint && PathHouseMgr::Inst)
    pathPoint = PathHouseMgr::Inst->GetClosestPoint(GetNode()->WorldPosition());
  return pathPoint;
}

int Rubbish::SweepReward() {
  const int level = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
  // Level 0 pays 10 coins and level 3 pays 40; without a Restaurant model the level counts as 0.
  return level * 10 + 10;
}

void Rubbish::OnShow() {
  EnsureSetUp();
  // Piece and outline share one number, so that the border fits the picture.
  const std::string k = std::to_string(eng::Random::Inst().Range(1, 4));
  if (icon) {
    icon->SetSprite("rubbish" + k);
    icon->SetNativeSize();
  }
  if (border) {
    border->SetSprite("rubbish" + k + "_border");
    border->SetNativeSize();
    border->GetNode()->SetActive(true);
  }
  GetNode()->SetActive(true);
  // Btn_Click switches the button off for the sweep; without this the spot could not be tapped
  // when it shows again.
  button_->SetInteractable(true);
  isShow = true;
  isSelect = false;
}

void Rubbish::Hide() {
  isShow = false;
  GetNode()->SetActive(false);
}

void Rubbish::OnSelect() {
  if (border) border->GetNode()->SetActive(false);
  isSelect = true;
}

int Rubbish::OnClean() {
  // A second cleaner arriving at a piece already swept is paid too, but the piece went once.
  const bool there = GetNode()->ActiveSelf();
  // Has to come after the check above, because it switches the node off.
  Hide();
  const int coins = SweepReward();
  PlayerInfo::Inst().CoinDeal(coins, Currency::Coin);
  SimStats& stats = SimStats::Inst();
  if (there) ++stats.rubbishSwept;
  ++stats.sweepsPaid;
  stats.sweepCoins += coins;
  return coins;
}

void Rubbish::Btn_Click() {
  // A claimed piece cannot be tapped away; the player gets a tip instead.
  if (isSelect) {
    ActorFx::ShowTip("rubbishTip");
    return;
  }
  if (!isShow) return;
  if (animator) animator->SetActive(true);
  button_->SetInteractable(false);
  isShow = false;  // bills stop counting it at once
  ActorFx::Play("saodi");
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Rubbish_Clean);
  // The node stays active during the sweep, so that OnClean still finds the piece there and counts
  // it as swept.
  Invoke(
      [this] {
        const int coins = OnClean();
        if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(coins, Currency::Coin, nullptr);
        if (animator) animator->SetActive(false);
      },
      kSweepSeconds);
}
