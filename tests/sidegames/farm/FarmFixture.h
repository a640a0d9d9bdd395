#pragma once
// The whole game with its farm: the backyard's plots, chooser and farm windows, over a fresh
// store, with the rewarded videos answering as asked.
#include <string>

#include "data/models/DataManager.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/Farm.h"
#include "sidegames/farm/FarmComponents.h"
#include "sidegames/farm/Land.h"
#include "sim/rooms/Backyard.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {

class FarmGame : public RewardGame {
 protected:
  // Starts the game at restaurant level index `level` (the farm opens at 1).
  PanelHome* PlayFarm(int level = 2, DesktopAdMode mode = DesktopAdMode::Watch) {
    RegisterFarmComponents();
    InstallFarmHooks();
    eng::Prefs::SetInt("Restaurant", level);
    return Play(mode);
  }
  PanelHome* RestartFarm(double away, DesktopAdMode mode = DesktopAdMode::Watch) {
    auto kept = std::make_unique<eng::MemoryPrefBackend>(dynamic_cast<eng::MemoryPrefBackend&>(eng::Prefs::Backend()));
    Stop();
    RegisterFarmComponents();
    InstallFarmHooks();  // the stop emptied the rooms' hooks
    eng::Prefs::Install(std::move(kept));
    clock.clock.AdvanceSeconds(away);
    return Play(mode);
  }
  Farm& farm() { return *Farm::Inst; }
  Backyard& yard() { return *Farm::Inst->backyard; }
  // Keeps the thief away for this game (tests of growing alone).
  void HoldTheThief() { yard().thiefTimer = -1e9f; }
  Land& land(int i) { return *Farm::Inst->lands.at(static_cast<size_t>(i)); }
  CropHindle& crop(int id) { return *DataManager::GetModle<Crop>().Find(id); }
  std::string IconOf(int i) { return land(i).icon->Sprite(); }
  // The text of the newest floating tip ("" when none shows), and a key's text.
  static std::string LastTip() {
    Tips* tips = Tips::Inst();
    if (!tips || tips->Items().empty()) return "";
    TipItem* item = tips->Items().back().Get();
    return item ? item->tipText->GetText() : "";
  }
  static std::string TextOfKey(const std::string& key) { return LanguageManager::GetText(key); }
  std::string LandPath(int i) { return "GameScene/Rooms/Backyard/Scroll/Content/Lands/Land" + std::to_string(i + 1); }
};

}  // namespace test
