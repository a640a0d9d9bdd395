/*
 * Draws one mall cell from its pack row and turns a press on it into a claim. OnShow lays the
 * whole cell out and places it among its siblings, using static counters shared by all cells, so
 * BeginLayout has to run before each pass and the cells have to be shown in row order. Update then
 * refreshes just the claim area of gifts that wait on the clock. A press enters Btn_Claim, may
 * pass through a video or the discount overlay, and reaches PayAward, which does the counting and
 * paying. Refreshed redraws after a press that changed something.
 */
#include "progress/packs/PayAwardItem.h"

#include <cstdio>
#include <string>

#include "data/models/DataManager.h"
#include "engine/core/Weak.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/packs/PanelGetCoin.h"
#include "progress/packs/PayAward.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"

int PayAwardItem::getNum = 0;
int PayAwardItem::timedSeen = 0;
int PayAwardItem::lead = 0;

namespace {
void ShowPackNode(eng::Node* n, bool on) {
  // Writes only on a change, because ClaimArea comes through here every frame while a gift waits.
  if (n && n->ActiveSelf() != on) n->SetActive(on);
}
void SetPackText(eng::Text* t, const std::string& value) {
  if (t && t->GetText() != value) t->SetText(value);
}
std::string Counted(int done, int of) {
  return "<color=#ffa623>" + std::to_string(done) + "</color>/" + std::to_string(of);
}
// The count with the words that say what it counts ("Videos 0/3", "Taken today 0/1").
std::string Labelled(const char* key, int done, int of) {
  std::string t = LanguageManager::GetText(key);
  const size_t at = t.find("{0}");
  // The placeholder is three characters long; a translation without it still shows the count,
  // added after a space.
  return at == std::string::npos ? t + " " + Counted(done, of) : t.replace(at, 3, Counted(done, of));
}
}  // namespace

void PayAwardItem::BeginLayout() {
  getNum = 0;
  timedSeen = 0;
  lead = 0;
}

// Hours are not wrapped at a day: 3725 gives "01:02:05" and 90000 gives "25:00:00". Negative input
// counts as zero.
std::string PayAwardItem::Clock(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}

// The first match wins, so a special row keeps its own picture even when it is timed or pays both
// coins and tickets. A row that pays neither falls through to the coins.
const char* PayAwardItem::IconOf(const PayAwardHindle& row) {
  const PayAwardData& d = row.data;
  if (d.type == PayAward::kStarterType) return "mall/starter";
  if (d.type == PayAward::kFlashType) return "mall/flash";
  if (d.type == PayAward::kQuotaType) return "mall/opening";
  if (d.type == PayAward::kChestType) return "mall/chest";
  if (row.IsTimed()) return "mall/timed";
  if (d.coinNum > 0 && d.foodNum > 0) return "mall/crate";
  return d.foodNum > 0 ? "mall/tickets" : "mall/coins";
}

void PayAwardItem::Awake() {
  // A second Awake must not add the handler again, or one press would claim twice.
  if (bound_) return;
  bound_ = true;
  if (eng::Button* b = claim.Get()) b->onClick.Add([this] { Btn_Claim(); });
}

// Looked up on every call instead of being kept, so a missing model or an index outside the table
// gives null, which callers have to test.
PayAwardHindle* PayAwardItem::Row() const {
  if (!DataManager::HasModle<PayAward>()) return nullptr;
  const auto& rows = DataManager::GetModle<PayAward>().data;
  return awardIndex >= 0 && awardIndex < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(awardIndex)] : nullptr;
}

void PayAwardItem::SetTip(const std::string& text, bool shown) {
  if (eng::Text* t = tipText.Get()) {
    SetPackText(t, text);
    ShowPackNode(t->GetNode(), shown);
  }
}

// Puts the optional parts back to a neutral state first, since the same cell is laid out again and
// again and the branches further down mostly switch on what their own row needs.
void PayAwardItem::OnShow() {
  PayAwardHindle* row = Row();
  eng::Node* self = GetNode();
  if (!row) {
    ShowPackNode(self, false);
    return;
  }
  const PayAwardData& d = row->data;
  SetPackText(nameText.Get(), d.show);
  if (eng::Image* img = icon.Get())
    if (img->Sprite() != IconOf(*row)) img->SetSprite(IconOf(*row));
  SetPackText(coinText.Get(), "x" + RewardCalls::Amount(d.coinNum));
  SetPackText(foodText.Get(), "x" + RewardCalls::Amount(d.foodNum));
  ShowPackNode(coinGroup.Get(), d.coinNum > 0);
  ShowPackNode(foodGroup.Get(), d.foodNum > 0);
  // Tickets alone take the coins' place.
  if (eng::Node* coins = coinGroup.Get(); coins && foodGroup.Get()) {
    // Remembered once, before the first move; read later, it could be the coins' place and the
    // tickets could never return to their own.
    if (!foodAt_) foodAt_ = foodGroup.Get()->AnchoredPosition();
    foodGroup.Get()->SetAnchoredPosition(d.coinNum > 0 ? *foodAt_ : coins->AnchoredPosition());
  }
  ShowPackNode(mask.Get(), false);
  ShowPackNode(redDot.Get(), false);
  ShowPackNode(adMark.Get(), false);
  if (eng::Text* p = priceText.Get()) ShowPackNode(p->GetNode(), false);
  SetTip("", false);
  if (eng::Text* t = takenText.Get()) ShowPackNode(t->GetNode(), false);
  if (eng::Button* b = claim.Get()) {
    b->SetInteractable(true);
    ShowPackNode(b->GetNode(), true);
  }
  const bool needsVideo = row->IsAdPack() || d.getType == 1;
  ShowPackNode(watchLabel.Get(), needsVideo);
  ShowPackNode(freeLabel.Get(), !needsVideo);
  if (eng::Animator* a = claimAnim.Get()) a->SetBool("pulse", false);

  const bool can = row->IsCouldBuy();
  if (!row->IsTimed()) {
    if (d.type == PayAward::kStarterType) {
      // The starter gift shows until it is taken, then never again.
      ShowPackNode(self, row->BuyTimes() == 0);
      if (row->BuyTimes() == 0) ClaimArea();
      return;
    }
    // A once-ever pack leaves the mall when taken; the others wait under the mask.
    ShowPackNode(self, can || !row->IsOnceEver());
    ShowPackNode(mask.Get(), !can);
    if (eng::Button* b = claim.Get()) b->SetInteractable(can);
    if (d.type == PayAward::kChestType) {
      if (can) {
        self->SetAsFirstSibling();
        // Timed gifts laid out after this start at index 1 instead of 0, leaving the first cell to
        // the chest.
        lead = 1;
      } else {
        self->SetAsLastSibling();
      }
    }
    if (d.type == PayAward::kDailyTicketType)
      if (eng::Text* t = takenText.Get()) {
        SetPackText(t, Labelled("ui_mall_taken", row->BuyTimes(), d.couldBuyTimes > 0 ? d.couldBuyTimes : 1));
        ShowPackNode(t->GetNode(), true);
      }
    if (eng::Text* p = priceText.Get()) {
      SetPackText(p, Labelled("ui_mall_videos", row->AdTimes(), d.adTimes));
      ShowPackNode(p->GetNode(), true);
    }
    ShowPackNode(adMark.Get(), true);
    return;
  }

  // A timed gift: those still to take follow the chest in row order, the ones taken for
  // today go to the end. The place counts the timed gifts before this one, so it can never
  // fall before the first cell whatever rows the table holds.
  ShowPackNode(self, true);
  ShowPackNode(mask.Get(), !can);
  if (can) {
    // With the chest first and the second of three timed gifts taken, the first goes to 1 + 0 - 0
    // = 1, the second to the end, and the third to 1 + 2 - 1 = 2, so no gap is left.
    int at = lead + timedSeen - getNum;
    const int last = self->Parent() ? static_cast<int>(self->Parent()->ChildCount()) - 1 : 0;
    if (at < 0) at = 0;
    if (at > last) at = last;
    self->SetSiblingIndex(at);
  } else {
    self->SetAsLastSibling();
    ++getNum;
  }
  // Raised after the place is worked out, so a gift does not count itself.
  ++timedSeen;
  ClaimArea();
}

// Picks one of three states. A gift already taken keeps its button but has no tip, dot or pulse; a
// waiting one shows the countdown in place of the button; a ready one shows the button with dot
// and pulse.
void PayAwardItem::ClaimArea() {
  PayAwardHindle* row = Row();
  if (!row) return;
  eng::Button* b = claim.Get();
  bool ready = false;
  if (!row->IsCouldBuy()) {
    SetTip("", false);
    if (b) ShowPackNode(b->GetNode(), true);
  } else {
    const double span = row->GetSpan().TotalSeconds();
    // Part seconds round up: 59.2 gives 60 and 0.4 gives 1, while exactly 60 stays 60. The clock
    // therefore never reads zero while the gift is still waiting.
    const int64_t left = span > 0 ? static_cast<int64_t>(span) + (span > static_cast<int64_t>(span) ? 1 : 0) : 0;
    if (left > 0) {
      std::string tip = LanguageManager::GetText("zxjl_sj");
      const std::string clock = Clock(left);
      if (const size_t at = tip.find("{0}"); at != std::string::npos)
        tip.replace(at, 3, clock);
      else
        tip += " " + clock;
      SetTip(tip, true);
      if (b) ShowPackNode(b->GetNode(), false);
    } else {
      SetTip("", false);
      if (b) ShowPackNode(b->GetNode(), true);
      ready = true;
    }
  }
  ShowPackNode(redDot.Get(), ready);
  if (eng::Animator* a = claimAnim.Get())
    if (a->GetBool("pulse") != ready) a->SetBool("pulse", ready);
}

void PayAwardItem::Update() {
  PayAwardHindle* row = Row();
  if (!row) return;
  // These are the rows whose claim area changes as time passes. A timed gift already taken fails
  // IsCouldBuy and stays as OnShow drew it.
  if ((row->IsTimed() && row->IsCouldBuy()) || (row->data.type == PayAward::kStarterType && row->BuyTimes() == 0))
    ClaimArea();
}

void PayAwardItem::Btn_Claim() {
  PayAwardHindle* row = Row();
  if (!row) return;
  if (row->data.getType == 1) {
    // One video before the gift; pressed too early, nothing happens.
    if (!row->IsCouldGet() || videoPending_ || !ScriptMain::Inst) return;
    // Blocks further presses until either callback clears it, so one cell cannot ask for two
    // videos at once.
    videoPending_ = true;
    eng::Weak<PayAwardItem> self = this;
    // The callback may run after the cell is destroyed, so it holds the cell weakly and finds the
    // row again by this copied index.
    const int index = awardIndex;
    ScriptMain::Inst->WatchAd(
        ScriptMain::AdType::huobishangdianhuodelibao,
        [self, index] {
          if (PayAwardItem* cell = self.Get()) cell->videoPending_ = false;
          // The gift is paid even if the mall has gone meanwhile.
          if (!DataManager::HasModle<PayAward>()) return;
          PayAward& packs = DataManager::GetModle<PayAward>();
          if (index < 0 || index >= static_cast<int>(packs.data.size())) return;
          if (packs.OnSpecialGet(packs.data[static_cast<size_t>(index)]))
            if (PayAwardItem* cell = self.Get()) cell->Refreshed();
        },
        [self] {
          // A failed video pays nothing and only frees the button for another try.
          if (PayAwardItem* cell = self.Get()) cell->videoPending_ = false;
        });
    return;
  }
  if (row->data.getType == 2 && row->PopTimes() > 0 && row->IsCouldBuy()) {
    // The offer is spent when the overlay opens, not when the pack is taken. With one offer left,
    // this press shows the overlay and the next goes straight to Continue.
    row->SetPopTimes(row->PopTimes() - 1);
    if (panel) {
      panel->ShowDiscount(this);
      return;
    }
  }
  Continue();
}

// Reached by a plain press and from the discount overlay, so it must not offer the discount again.
void PayAwardItem::Continue() {
  PayAwardHindle* row = Row();
  if (!row || !DataManager::HasModle<PayAward>()) return;
  PayAward& packs = DataManager::GetModle<PayAward>();
  if (row->IsAdPack()) {
    eng::Weak<PayAwardItem> self = this;
    // The granted flag is ignored because a video that only moves the count, say from 1/3 to 2/3,
    // needs a redraw too.
    packs.EarnByAd(row, [self](bool) {
      if (PayAwardItem* cell = self.Get()) cell->Refreshed();
    });
    return;
  }
  if (packs.OnSpecialGet(row)) Refreshed();
}

void PayAwardItem::Refreshed() {
  PayAwardHindle* row = Row();
  if (panel) {
    // Runs after each counted video towards this pack, so the overlay closes even when more videos
    // are needed.
    if (row && row->data.type == PayAward::kFlashType) panel->HideDiscount();
    panel->ShowUpdate();  // a pack taken may change the cells' order
  } else {
    OnShow();
  }
}
