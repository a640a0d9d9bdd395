/*
 * Fills the detail window for one staff member and runs its hire or upgrade button. ShowStaff
 * stores the member in `data`, ShowUpdate redraws what depends on the level, and FitCard then
 * restacks the card around what is visible. A press goes through `hold_` to Btn_Upgrade, which
 * either buys with coins through StaffShop or starts a video; a successful result of both leads to
 * UpgradeSuccess, which redraws this window and the staff list. OnInit has to run first, because
 * FitCard works from the positions recorded there.
 */
#include "ui/staff/PanelStaffDescribe.h"

#include <algorithm>
#include <vector>

#include "data/format/DataTool.h"
#include "data/models/DataManager.h"
#include "data/models/StaffHindle.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/shop/HoldRepeat.h"
#include "ui/shop/ShopHooks.h"
#include "ui/shop/TableTexts.h"
#include "ui/staff/PanelStaff.h"
#include "ui/staff/PanelStaffCloth.h"
#include "ui/staff/StaffItem.h"
#include "ui/staff/StaffLook.h"
#include "ui/staff/StaffShop.h"

namespace {
// Adding 0.5 before the cast rounds a positive value instead of cutting it off: 1.256 becomes
// 126.1 and prints as "126%".
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + "%"; }
void DetailShown(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

void PanelStaffDescribe::OnInit() {
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("Cloth", [this] {
    if (!data) return;
    PlaySound::Play(0, "button", false, 1);
    if (auto* cloth = UIManager::OpenUIWindow<PanelStaffCloth>()) cloth->OnShow(data);
  });
  AddOnClickListener("PanelGet", [this] { DetailShown(GetObject("PanelGet"), false); });
  eng::Node* upgrade = GetObject("Upgrade");
  hold_ = upgrade->GetComponent<HoldRepeat>();
  if (!hold_) hold_ = upgrade->AddComponent<HoldRepeat>();
  // The result of Btn_Upgrade goes back to the hold, so a refused or finished purchase does not
  // ask for another.
  hold_->action = [this] { return Btn_Upgrade(); };
  AddOnClickListener("Upgrade", [this] { hold_->Tap(); });
  // Positions are recorded before anything has been moved. FitCard computes from these values and
  // not from the current ones, so calling it repeatedly does not make the pieces drift.
  if (eng::Node* card = GetObject("Panel")) {
    cardHeight_ = card->SizeDelta().y;
    cardY_ = card->AnchoredPosition().y;
    for (size_t i = 0; i < card->ChildCount(); ++i)
      placed_.push_back({card->Child(i), card->Child(i)->AnchoredPosition().y});
  }
  if (eng::Node* get = GetObject("PanelGet")) placed_.push_back({get, get->AnchoredPosition().y});
}

// Works with y as the centre of a node and up as positive, so a lower edge is y minus half the
// height. The method reads which nodes are active, so visibility must be settled before the call.
void PanelStaffDescribe::FitCard() {
  eng::Node* card = GetObject("Panel");
  eng::Node* rows = GetObject("SpeedRow");
  eng::Node* note = collectText ? collectText->GetNode() : nullptr;
  eng::Node* upgrade = GetObject("Upgrade");
  eng::Node* cloth = GetObject("Cloth");
  if (!card || !rows || !note || !upgrade || !cloth || placed_.empty()) return;
  auto at = [this](eng::Node* n) {
    for (const Placed& p : placed_)
      if (p.node == n) return p.y;
    return n->AnchoredPosition().y;
  };
  auto half = [](eng::Node* n) { return n->SizeDelta().y / 2; };
  // The template's spacing, all pieces shown.
  const float buttonRow = at(upgrade) + half(upgrade);
  // Gaps are measured from the template, so a changed layout there carries over without touching
  // this code.
  const float afterNote = (at(note) - half(note)) - buttonRow;
  const float between = (at(upgrade) - half(upgrade)) - (at(cloth) + half(cloth));
  const float margin = (at(cloth) - half(cloth)) + cardHeight_ / 2;

  // `cursor` is the lower edge of the last visible piece; a hidden note leaves it at the speed
  // row.
  float cursor = at(rows) - half(rows);
  if (note->ActiveSelf()) cursor = at(note) - half(note);
  bool first = true;
  std::vector<Placed> buttons;
  for (eng::Node* b : {upgrade, cloth}) {
    if (!b->ActiveSelf()) continue;
    // The min keeps the first visible button from rising above the template's Upgrade row when the
    // note is hidden. With buttonRow -100, cursor 0 and afterNote 20, the choice is between -100
    // and -20, and -100 wins. When Upgrade is hidden, Cloth takes this place.
    const float top = first ? std::min(buttonRow, cursor - afterNote) : cursor - between;
    buttons.push_back({b, top - half(b)});
    cursor = top - 2 * half(b);
    first = false;
  }
  // With a 600 high card, a cursor of -200 and a margin of 40, this is (-200 - 40) + 300 = 60. The
  // card becomes 540 high, and each recorded piece moves down 30, as the top edge does.
  const float shorter = (cursor - margin) + cardHeight_ / 2;  // how much of the card's bottom is unused
  card->SetSizeDelta({card->SizeDelta().x, cardHeight_ - shorter});
  card->SetAnchoredPositionY(cardY_);
  for (const Placed& p : placed_) {
    float y = p.y;
    // Visible buttons use their restacked position; other pieces, hidden buttons included, keep
    // the template's one before the common shift.
    for (const Placed& b : buttons)
      if (b.node == p.node) y = b.y;
    p.node->SetAnchoredPositionY(y - shorter / 2);
  }
}

void PanelStaffDescribe::OnClose() { DetailShown(GetObject("PanelGet"), false); }

// Remembers the list cell so that UpgradeSuccess can redraw it. A null item clears the cell but
// leaves the member on display unchanged.
void PanelStaffDescribe::ShowStaff(StaffItem* item) {
  staffItem = item;
  if (item) ShowStaff(item->data);
}

void PanelStaffDescribe::ShowStaff(StaffHindle* staff) {
  data = staff;
  if (!staff) return;
  level = StaffShop::Tier(staff->Level());
  if (icon) icon->SetSprite(staff->data.icon);
  if (nameText) nameText->SetText(staff->data.name);
  if (describeText) describeText->SetText(staff->data.describe);
  if (dutyText) dutyText->SetText(staff->data.duty);
  DetailShown(GetObject("PanelGet"), false);
  ShowUpdate(false);
}

// `isUpgrade` means a level has just been gained: it allows the border effect and holds back the
// shortfall window.
void PanelStaffDescribe::ShowUpdate(bool isUpgrade) {
  if (!data) return;
  const StaffData& row = data->data;
  const bool hired = data->IsUnlock();
  eng::Node* upgrade = GetObject("Upgrade");
  eng::Node* coin = GetObject("coin");
  eng::Node* ad = GetObject("ad");
  DetailShown(GetObject("LevelPill"), hired);
  DetailShown(notOwn, !hired);
  DetailShown(GetObject("Cloth"), hired);
  bool canUpgrade = StaffShop::CanUpgrade(*data);
  // Hidden first and switched on again only by the branches that set its text, so a note from the
  // previous member cannot remain.
  DetailShown(collectText ? collectText->GetNode() : nullptr, false);
  if (hired) {
    // Levels count from 0 inside the game and from 1 on screen: level 0 shows as "LV.1".
    if (levelText) levelText->SetText("LV." + std::to_string(data->Level() + 1));
    if (workText) workText->SetText(TableTexts::EffectName(row.func, row.funcStr) + " " + Percent(data->Work()));
    if (serveText) serveText->SetText(std::to_string(data->Score()));
    if (!canUpgrade && collectText) {
      // At the top level, or given by the god of wealth or the sign-in: they join fully trained.
      collectText->SetText(LanguageManager::GetText(data->IsMaxLevel() ? "ui_common_max" : "ui_staffd_noupgrade"));
      DetailShown(collectText->GetNode(), true);
    }
  } else {
    // Before the hire the figures come straight from the member's table row, not from Work() and
    // Score().
    if (workText) workText->SetText(TableTexts::EffectName(row.func, row.funcStr) + " " + Percent(row.work));
    if (serveText) serveText->SetText(std::to_string(row.score));
    if (collectText && row.getType == 2) {
      collectText->SetText("<color=#FF6200>" + std::to_string(PlayerInfo::Inst().CaishenCollectTimes()) +
                           "</color>/50");
      DetailShown(collectText->GetNode(), true);
    } else if (collectText && row.getType == 3) {
      collectText->SetText(LanguageManager::GetText("qdhq"));
      DetailShown(collectText->GetNode(), true);
    }
  }
  DetailShown(upgrade, canUpgrade);
  DetailShown(ad, row.getType == 1);
  DetailShown(coin, row.getType != 1);
  if (speedText) speedText->SetText(std::to_string(static_cast<int>(row.speed)));
  if (priceText) {
    priceText->SetText(DataTool::FormatCurrency(data->Price(), 2));
    priceText->SetColor(StaffLook::PriceColor(data->Price()));
  }
  if (btnText) btnText->SetText(LanguageManager::GetText(hired ? "yg_sj" : "yg_zp"));
  const bool next = hired && !data->IsMaxLevel() && canUpgrade;
  if (nextServeText) {
    nextServeText->SetText(std::to_string(data->NextScore()));
    DetailShown(nextServeText->GetNode(), next);
  }
  if (nextWorkText) {
    nextWorkText->SetText(Percent(data->NextWork()));
    DetailShown(nextWorkText->GetNode(), next);
  }

  const int tier = StaffShop::Tier(data->Level());
  // Compared before `level` is overwritten below. Going from level 3 to 4 changes the tier from 1
  // to 2 and plays the effect; 4 to 5 stays in tier 2 and does not.
  if (isUpgrade && tier != level) ShowEffect(borderObj, borderTimer_);
  level = tier;
  if (photoBorder) photoBorder->SetSprite(StaffLook::Border(tier));
  if (typeIcon) {
    typeIcon->SetSprite(StaffLook::RoleIcon(row.typeIcon, tier));
    typeIcon->SetNativeSize();
  }
  // Comes after the note and both buttons have been shown or hidden, since their state decides the
  // layout.
  FitCard();
  // Shown for an upgrade the coins do not cover; not right after an upgrade went through.
  if (!isUpgrade && canUpgrade && row.getType == 0 && !PlayerInfo::Inst().IsEnough(data->Price(), Currency::Coin))
    OpenShortfall();
}

bool PanelStaffDescribe::Btn_Upgrade() {
  if (!data) return false;
  switch (data->data.getType) {
    case 1:
      if (ScriptMain::Inst && StaffShop::CanUpgrade(*data))
        ScriptMain::Inst->WatchAd(ScriptMain::AdType::jiesuoyuangong,
                                  [w = eng::Weak<PanelStaffDescribe>(this), staff = data] {
                                    // The level is granted even if the window has closed during
                                    // the video. The redraw needs the window to exist and still
                                    // show the same member, hence the weak pointer and the
                                    // comparison.
                                    StaffShop::Grant(*staff);
                                    PanelStaffDescribe* self = w.Get();
                                    if (self && self->data == staff) self->UpgradeSuccess();
                                  },
                                  nullptr);
      return false;  // one video per press
    case 0:
      switch (StaffShop::Upgrade(data)) {
        case StaffDeal::Done:
          UpgradeSuccess();
          // False at the top level, which ends a hold right after the last purchase.
          return StaffShop::CanUpgrade(*data);
        case StaffDeal::Short:
          OpenShortfall();
          return false;
        default:
          return false;
      }
    default:
      return false;
  }
}

void PanelStaffDescribe::UpgradeSuccess() {
  if (!data) return;
  // Runs after the grant, so Level() is already the new one: 0 means the member was just hired,
  // anything above is an upgrade.
  if (data->Level() > 0) {
    ShowEffect(upgradeObj, upgradeTimer_);
    PlaySound::Play(0, "ygupgrade2", false, 1);
  } else {
    OnGet(data->ClothId());
    if (auto* list = UIManager::GetUI<PanelStaff>()) list->StaffNumUpdate();
    PlaySound::Play(0, "ygupgrade", false, 1);
  }
  ShowUpdate(true);
  // List cells are pooled and may have been given to another member since, so the cell is redrawn
  // only if it still holds this one.
  if (staffItem && staffItem->data == data) staffItem->ShowUpdate();
  if (auto* list = UIManager::GetUI<PanelStaff>()) list->RefreshItem(data);
}

void PanelStaffDescribe::OnGet(const std::string& cloth) {
  if (staffCloth) {
    staffCloth->SetSprite(cloth);
    staffCloth->SetNativeSize();
  }
  DetailShown(GetObject("PanelGet"), true);
  // Without the cancel, a card opened 2 seconds after another would be closed by the older timer
  // after 1 second instead of 3.
  CancelInvoke(getTimer_);
  getTimer_ = Invoke([this] { DetailShown(GetObject("PanelGet"), false); }, kGetSeconds, true);
}

// `timer` is passed by reference so that each effect keeps its own handle. Switching the node off
// and on starts it again when it is still showing from the last level, and cancelling the old
// timer gives it the full time.
void PanelStaffDescribe::ShowEffect(eng::Node* effect, eng::RoutineHandle& timer) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  CancelInvoke(timer);
  timer = Invoke([effect = eng::Weak<eng::Node>(effect)] {
    if (eng::Node* n = effect.Get()) n->SetActive(false);
  }, kEffectSeconds, true);
}

void PanelStaffDescribe::OpenShortfall() {
  if (!data) return;
  // The callback goes back through Btn_Upgrade, so level and price are checked again, for
  // whichever member the window shows by then. It does nothing once the window is gone.
  ShowShortfall(Currency::Coin, data->Price(),
                [w = eng::Weak<PanelStaffDescribe>(this)] {
                  if (PanelStaffDescribe* self = w.Get()) self->Btn_Upgrade();
                },
                this);
}
