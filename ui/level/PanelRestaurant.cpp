/*
 * Runs the restaurant window: it fills the texts and score bars from the restaurant model, sells
 * the next level and takes a new restaurant name. An upgrade has two halves: Btn_Upgrade stores
 * the level at once and starts LevelUp, and ShowRaise later brings the screens up to date. Between
 * them raisedTo_ holds the level still to be shown. Either the end of LevelUp or OnClose completes
 * the second half, so a purchase is followed up even when the window closes early.
 */
#include "ui/level/PanelRestaurant.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Animator.h"
#include "engine/interact/InputField.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/rooms/Backyard.h"
#include "sim/rooms/RestaurantName.h"
#include "sim/rooms/RoomMgr.h"
#include "ui/home/PanelHome.h"
#include "ui/home/RestaurantLevel.h"
#include "ui/level/LevelCondition.h"
#include "ui/level/NameRule.h"

void PanelRestaurant::OnInit() {
  if (eng::InputField* field = inputField.Get()) {
    // The field's limit and IsAllowedName share one constant; InputEnd still has to check which
    // characters were typed.
    field->characterLimit = static_cast<int>(kMaxNameChars);
    field->onEndEdit.Add([this](const std::string& text) { InputEnd(text); });
  }
  AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelRestaurant::OnOpen() {
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(true);
  // Fetched again at each opening and null while the model is not registered; ShowUpdate and
  // Btn_Upgrade both test for that.
  restaurantData = DataManager::HasModle<Restaurant>() ? &DataManager::GetModle<Restaurant>() : nullptr;
  EndEffects();
  UIWindowBase::OnOpen();
  ShowUpdate();
}

void PanelRestaurant::OnClose() {
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(true);
  // Closed during the star-up: the routine stops with the window and the rise shows now.
  if (IsUpgrading()) {
    // The exchange empties the handle as it stops the routine. raisedTo_ is still set here,
    // because LevelUp would have cleared it only in its last step.
    StopRoutine(std::exchange(levelUp_, {}));
    EndEffects();
    ShowRaise();
  }
  UIWindowBase::OnClose();
}

std::string PanelRestaurant::OfflineText(int hours) { return std::to_string(hours) + LanguageManager::GetText("h"); }

std::string PanelRestaurant::AccountText(float account) {
  // 0.05 is stored as 0.0500000007: round to the shown percent, not down.
  return std::to_string(static_cast<int>(std::lround(account * 100.0f))) + "%";
}

void PanelRestaurant::ShowUpdate() {
  if (!restaurantData || restaurantData->data.empty()) return;
  const Restaurant& r = *restaurantData;
  const RestaurantData& row = r.curLevel();
  if (eng::Text* t = levelNameText.Get()) t->SetText(row.name);
  if (RestaurantLevel* badge = level.Get()) badge->ShowLevel(r.Level());
  if (eng::Text* t = offlineText.Get()) t->SetText(OfflineText(row.offline));
  if (eng::Text* t = accountText.Get()) t->SetText(AccountText(row.account));
  // Set without notifying, so that filling the field is not taken for an edit by the player.
  if (eng::InputField* field = inputField.Get()) field->SetTextWithoutNotify(ShownRestaurantName());

  const bool top = r.IsMaxLevel();
  // At level index 3 the bars show the demands of row 4. The last level has no next row, so its
  // own row is used and the index stays inside the table.
  const RestaurantData& shown = top ? row : r.data[static_cast<size_t>(r.Level() + 1)];
  bool allMet = true;
  for (const auto& c : conditions)
    if (LevelCondition* cond = c.Get()) {
      // OnShow must come before IsMeet, which reads the button state that OnShow has just set.
      cond->OnShow(shown);
      allMet = allMet && cond->IsMeet();
    }
  // Exactly one of three states shows: "MaxLevel" at the top, otherwise "Upgrade" when every bar
  // is met, otherwise "NotYet".
  if (eng::Node* upgrade = GetObject("Upgrade")) upgrade->SetActive(!top && allMet);
  if (eng::Node* title = GetObject("title")) title->SetActive(!top);
  if (eng::Node* maxNote = GetObject("MaxLevel")) maxNote->SetActive(top);
  if (eng::Node* notYet = GetObject("NotYet")) notYet->SetActive(!top && !allMet);
}

void PanelRestaurant::Btn_Upgrade() {
  // A second press while the sequence runs, or a press the scores no longer back (the
  // last level reached by the press before), raises nothing.
  if (IsUpgrading() || !restaurantData || !restaurantData->IsCouldUpgrade()) return;
  // The purchase is stored now, so quitting during the star-up keeps it; the screens
  // show the new level when the sequence ends.
  raisedTo_ = restaurantData->Level() + 1;
  restaurantData->SetLevel(raisedTo_);
  levelUp_ = StartRoutine(LevelUp());
}

// Lasts about a second: 0.9 s of glow, then 0.1 s after the particles start. If the window closes
// during a wait, the rest does not run and OnClose takes over the final steps.
eng::Routine PanelRestaurant::LevelUp() {
  if (eng::Node* d = dissolve.Get()) d->SetActive(true);
  if (eng::Animator* a = anim.Get()) a->SetEnabled(true);
  PlaySound::Play(0, "starup", false, 1);
  co_await eng::Wait(kDissolveSeconds);
  for (const auto& p : particles)
    if (eng::ParticleBurst* burst = p.Get()) burst->Play();
  co_await eng::Wait(kParticleSeconds);
  EndEffects();
  // Cleared before ShowRaise, so that IsUpgrading no longer reports a running sequence while the
  // screens refresh.
  levelUp_ = {};
  ShowRaise();
}

void PanelRestaurant::EndEffects() {
  if (eng::Node* d = dissolve.Get()) d->SetActive(false);
  if (eng::Animator* a = anim.Get()) a->SetEnabled(false);
}

void PanelRestaurant::ShowRaise() {
  // Taking the level and resetting it to -1 in one step keeps the follow-up below to once per
  // purchase; without a pending level only this window is refilled.
  const int next = std::exchange(raisedTo_, -1);
  ShowUpdate();
  if (next < 0) return;
  PanelHome* home = UIManager::GetUI<PanelHome>();
  if (home)
    if (RestaurantLevel* badge = home->restaurantLevel.Get()) badge->ShowLevel(next);
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task);
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Level);
  // Only the rise from index 0 to 1 unlocks the backyard; later rises skip this. It comes before
  // the home screen's backyard button is refreshed below.
  if (next == 1 && RoomMgr::Inst)
    if (auto* backyard = dynamic_cast<Backyard*>(RoomMgr::Inst->GetRoom(Room::Backyard))) backyard->OnUnlock();
  if (home) {
    home->UpdateCaishen();
    home->ShowBackyardButton();  // the farm's shortcut, now that it may be open
  }
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Upgrade_Restaurant,
                                       {{"店铺等级", SDK_GA_Manager::Digits(next, 2)}});
}

void PanelRestaurant::InputEnd(const std::string& text) {
  PlayerInfo& player = PlayerInfo::Inst();
  // Ending an edit without a change stores nothing and shows no tip, even if the shown name would
  // not pass the rule.
  if (text == ShownRestaurantName()) return;
  if (IsAllowedName(text)) {
    player.SetPlayerName(text);
    return;
  }
  Tips::ShowTips(LanguageManager::GetText("sr_ts"));
  // The refused text is still in the field, so the name in use is written back over it.
  if (eng::InputField* field = inputField.Get()) field->SetTextWithoutNotify(ShownRestaurantName());
}
