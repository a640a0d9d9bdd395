/*
 * Shows one vendor seed in a store cell and sells it. Show stores the seed and its index, fills
 * the texts and picks the sale or sold look; Btn_Buy uses the same index to reach the flag in
 * SaleMan::saleState. Coins are taken first, and the seed count, the flag and the look change
 * after the payment goes through.
 */
#include "sidegames/farm/SeedItem.h"

#include <cstdio>
#include <string>

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/SaleMan.h"

namespace {

std::string FillSlot(std::string text, const std::string& value) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

void SetTextOf(eng::Node* root, const char* name, const std::string& value) {
  if (eng::Node* n = root->FindDeep(name))
    if (auto* t = n->GetComponent<eng::Text>()) t->SetText(value);
}

}  // namespace

void SeedItem::Awake() {
  if (bound_) return;
  bound_ = true;
  if (eng::Node* buy = GetNode()->FindDeep("Buy"))
    if (auto* b = buy->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Buy(); });
}

void SeedItem::Show(int i, CropHindle* seed, bool sold) {
  // Wires the button even if the cell hasn't been woken yet; bound_ keeps a later Awake from
  // adding a second click handler.
  Awake();
  index = i;
  crop = seed;
  GetNode()->SetActive(seed != nullptr);
  if (!seed) return;
  eng::Node* n = GetNode();
  SetTextOf(n, "Name", seed->data.seedName);
  if (eng::Node* icon = n->FindDeep("Icon"))
    if (auto* img = icon->GetComponent<eng::Image>()) {
      img->SetSprite("crop_" + std::to_string(seed->data.id) + "_seed");
      img->SetNativeSize();
    }
  char mmss[16];
  // ripeTime is in seconds: 150 gives 02:30. Minutes aren't carried into hours, so 3600 gives
  // 60:00.
  std::snprintf(mmss, sizeof mmss, "%02d:%02d", seed->data.ripeTime / 60, seed->data.ripeTime % 60);
  SetTextOf(n, "Time", FillSlot(LanguageManager::GetText("szzq"), mmss));
  SetTextOf(n, "Worth", FillSlot(LanguageManager::GetText("jiazhi"), DataTool::FormatCurrency(seed->data.award, 2)));
  SetTextOf(n, "Price", DataTool::FormatCurrency(seed->data.sold, 2));
  ShowSold(sold);
}

void SeedItem::ShowSold(bool sold) {
  if (eng::Node* s = GetNode()->FindChild("Sale")) s->SetActive(!sold);
  if (eng::Node* s = GetNode()->FindChild("Sold")) s->SetActive(sold);
}

bool SeedItem::Btn_Buy() {
  // Covers an empty cell, an index outside the flag array and a seed already sold, so a repeated
  // tap can't charge again.
  if (!crop || index < 0 || index >= SaleMan::kSeeds || SaleMan::saleState[static_cast<size_t>(index)]) return false;
  if (!PlayerInfo::Inst().CoinDeal(-static_cast<int64_t>(crop->data.sold), Currency::Coin)) {
    Tips::ShowTips(LanguageManager::GetText("jbbg"));
    return false;
  }
  crop->SetSeedNum(crop->SeedNum() + 1);
  // Kept in SaleMan so that reopening the store shows the seed as sold and JuadgeSaleAll can count
  // it.
  SaleMan::saleState[static_cast<size_t>(index)] = true;
  ShowSold(true);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Buy_Seed, {{"种子id", std::to_string(crop->data.id)}});
  return true;
}
