/*
 * Fills the decoration window and acts on its buttons. Both ShowDecoration overloads lead to
 * Present, which stores the decoration, slot and strip item, writes the fixed texts and passes on
 * to StateUpdate; that picks one of the four states, and ShowState switches the matching node on.
 * Buying and placing go through DecorationShop, and the outcome decides between closing, redrawing
 * and offering the missing money. The slot may be null when no slot is found, and the buttons then
 * do nothing; the strip item is null when the window was not opened from a strip.
 */
#include "ui/decoration/PanelDecoration.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "sim/rooms/RoomMgr.h"
#include "ui/decoration/DecorationItem.h"
#include "ui/decoration/DecorationPartItem.h"
#include "ui/decoration/DecorationShop.h"
#include "ui/decoration/PanelRenovation.h"
#include "ui/shop/ShopHooks.h"
#include "ui/shop/TableTexts.h"

namespace {
// Rounds to the nearest whole percent for values from zero up: 0.125 gives 12.5, plus 0.5 is 13,
// so "13%".
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + "%"; }
bool CanPay(const DecorationHindle& d) { return PlayerInfo::Inst().IsEnough(d.data.price, d.data.currency); }
}  // namespace

void PanelDecoration::OnInit() {
  AddOnClickListener("Buy", [this] { Btn_Buy(); });
  AddOnClickListener("Use", [this] { Btn_Use(); });
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelDecoration::ShowDecoration(DecorationItem* from, bool isUsing) {
  if (!from || !from->data) return;
  Present(from->data, from->parent ? from->parent->data : DecorationShop::SlotOf(*from->data), from, isUsing);
}

void PanelDecoration::ShowDecoration(DecorationHindle* decoration, DecorationPartHindle* slot) {
  Present(decoration, slot ? slot : (decoration ? DecorationShop::SlotOf(*decoration) : nullptr), nullptr, false);
}

void PanelDecoration::Present(DecorationHindle* decoration, DecorationPartHindle* slot, DecorationItem* from,
                           bool isUsing) {
  // Stored before the null check, so a call without a decoration leaves the buttons with nothing
  // to act on rather than with the one shown before.
  data = decoration;
  part = slot;
  item = from;
  if (!decoration) return;
  const DecorationData& row = decoration->data;
  if (describe) describe->SetText(row.describe);
  if (nameText) nameText->SetText(row.name);
  if (icon) icon->SetSprite(row.icon);
  if (scoreText) scoreText->SetText(std::to_string(row.score));
  if (affectText) affectText->SetText(TableTexts::EffectName(row.decorationFunc, row.decorationFuncStr));
  if (affectScoreText) affectScoreText->SetText(Percent(row.funcValue));
  if (priceIcon) priceIcon->SetSprite(row.currency == Currency::Coin ? "coin" : "money1");
  StateUpdate(isUsing || (slot && slot->Decoration() == row.id));
}

void PanelDecoration::CentrePriceRow() {
  // The coin and the digits as one group in the middle of their row, the coin just before the
  // first digit whatever the price's length.
  if (!price || !priceIcon) return;
  eng::Node* text = price->GetNode();
  eng::Node* coin = priceIcon->GetNode();
  const float box = text->Size().x;
  // Capped at the text's own width, so a very long price counts as no wider than its box.
  const float digits = std::min(box, eng::TextLayout::PreferredWidth(price->GetText(), price->Style()));
  const float gap = 12;
  const float group = coin->Size().x + gap + digits;
  // Both positions are centres measured from the middle of the row. With a coin 40 wide and digits
  // 100 wide the group is 152: the coin sits at -56 and covers -76 to -36, the digits sit at 26
  // and cover -24 to 76, which leaves the gap of 12.
  coin->SetAnchoredPositionX(-group / 2 + coin->Size().x / 2);
  text->SetAnchoredPositionX(group / 2 - digits / 2);
}

void PanelDecoration::StateUpdate(bool isUsing) {
  if (!data) return;
  const DecorationData& row = data->data;
  if (data->IsOwn()) {
    ShowState(isUsing ? State::Using : State::Own);
    return;
  }
  if (data->IsUnlock()) {
    if (price) {
      price->SetText(DecorationShop::PriceText(row.price));
      price->SetColor(CanPay(*data) ? eng::Color{0.58f, 0.34f, 0.19f, 1} : eng::Color{1, 0, 0, 1});
      CentrePriceRow();
    }
    ShowState(State::Price);
    return;
  }
  Decoration& decorations = DataManager::GetModle<Decoration>();
  // "0" stands for no previous decoration, so that condition has no text and counts as met.
  if (row.unlock == "0") {
    if (unlockConditionText) unlockConditionText->GetNode()->SetActive(false);
    if (unlockConditionImage) unlockConditionImage->SetSprite("icon_greencross");
  } else {
    const DecorationHindle* previous = decorations.data.Find(row.unlock);
    if (unlockConditionText) {
      unlockConditionText->GetNode()->SetActive(true);
      unlockConditionText->SetText(LanguageManager::GetText("js") + " " + (previous ? previous->data.name : row.unlock));
    }
    if (unlockConditionImage)
      unlockConditionImage->SetSprite(previous && previous->IsOwn() ? "icon_greencross" : "icon_redcross");
  }
  const int levelNumber = DataManager::GetModle<Restaurant>().curLevel().level;
  if (unlock1ConditionText) {
    std::string text = LanguageManager::GetText("m_roomLevelUnlock");
    // Replaces the three characters of the placeholder; a translation without it is shown as it
    // stands.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(row.roomLevelUnlock));
    unlock1ConditionText->SetText(text);
  }
  if (unlock1ConditionImage)
    unlock1ConditionImage->SetSprite(levelNumber < row.roomLevelUnlock ? "icon_redcross" : "icon_greencross");
  ShowState(State::Lock);
}

void PanelDecoration::ShowState(State s) {
  state = s;
  // The nodes are matched to State by position, so stateObjs must keep the enum's order.
  for (size_t i = 0; i < stateObjs.size(); ++i)
    if (stateObjs[i]) stateObjs[i]->SetActive(static_cast<int>(i) == static_cast<int>(s));
  if (s != State::Price || !data) return;
  // From the second candidate on, the score also shows the gain over the candidate before it: 120
  // after 100 reads "120(+20)".
  const int index = part ? DecorationShop::CandidateIndex(*part, data->data.id) : -1;
  if (index >= 1 && scoreText) {
    if (const DecorationHindle* before = DataManager::GetModle<Decoration>().data.Find(part->data.decorationes[index - 1]))
      scoreText->SetText(std::to_string(data->data.score) + "(+" +
                         std::to_string(data->data.score - before->data.score) + ")");
  }
  // Reaching the price state without enough money opens the shortfall offer at once, without
  // waiting for a tap on Buy.
  if (!CanPay(*data)) OpenShortfall();
}

void PanelDecoration::Btn_Buy() {
  if (!data || !part) return;
  switch (DecorationShop::Buy(data, part)) {
    case DecorationDeal::Done:
      BuySuccess();
      break;
    case DecorationDeal::Short:
      OpenShortfall();
      break;
    default:
      // Locked, Owned and Unknown changed nothing in the shop, so the window is only redrawn from
      // the current state.
      StateUpdate(part->Decoration() == data->data.id);
      break;
  }
}

void PanelDecoration::BuySuccess() {
  // The shop has placed it already; the strip and the restaurant follow.
  if (item && item->parent) {
    item->parent->OnBuy(item);
    item->parent->OnUse(item);
  }
  StateUpdate(true);
  if (RoomMgr::Inst) {
    // Shown where it now stands, even when bought for another area.
    if (RoomMgr::Inst->curRoom != part->data.room) RoomMgr::Inst->OpenRoom(part->data.room);
    RoomMgr::Inst->SetCurRoomPos(part->data.pos, 0.4f);
  }
  PlaySound::Play(0, "zxupgrade", false, 1);
  UIManager::CloseUIWindow(this, true);
  if (UIWindowBase* renovation = UIManager::GetUI<PanelRenovation>()) UIManager::CloseUIWindow(renovation, true);
}

void PanelDecoration::Btn_Use() {
  if (!data || !part) return;
  if (!DecorationShop::Use(*data, *part)) return;
  if (item && item->parent) item->parent->OnUse(item);
  StateUpdate(true);
}

void PanelDecoration::OpenShortfall() {
  if (!data) return;
  ShowShortfall(data->data.currency, data->data.price,
                [w = eng::Weak<PanelDecoration>(this)] {
                  if (PanelDecoration* self = w.Get()) self->Btn_Buy();
                },
                this);
}
