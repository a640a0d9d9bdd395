/*
 * Fills a scroll list with one cell per pack row, stacks the active cells and can lay a discount
 * offer over them. Cells are made on init, or at a later opening if the model was not there yet.
 * ShowUpdate lets the cells refresh themselves and then has Arrange place those still active. Two
 * orders live side by side: items is sorted by row index, while the sibling order under Content
 * decides which cell stands above which.
 */
#include "progress/packs/PanelGetCoin.h"

#include <algorithm>
#include <string>

#include "data/models/DataManager.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "progress/packs/PayAward.h"
#include "progress/packs/PayAwardItem.h"
#include "progress/rewards/RewardCalls.h"

namespace {
// A missing root, child or Button is passed over without a sign, so a template lacking the part
// simply has no such action.
void OnMallButton(eng::Node* root, const char* path, std::function<void()> action) {
  eng::Node* n = root ? root->Find(path) : nullptr;
  if (auto* b = n ? n->GetComponent<eng::Button>() : nullptr) b->onClick.Add(std::move(action));
}
void SetMallText(eng::Node* root, const char* path, const std::string& value) {
  eng::Node* n = root ? root->Find(path) : nullptr;
  if (auto* t = n ? n->GetComponent<eng::Text>() : nullptr) t->SetText(value);
}
}  // namespace

// The first match wins: a chest row goes to shelf 0 even if it is also timed.
int PanelGetCoin::ShelfOf(const PayAwardHindle& row) {
  const int type = row.data.type;
  if (type == PayAward::kChestType) return 0;
  if (row.IsTimed()) return 1;
  if (type == PayAward::kStarterType) return 2;
  if (type == PayAward::kFlashType) return 3;
  if (type == PayAward::kDailyTicketType) return 4;
  return 5;
}

void PanelGetCoin::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  if (eng::Node* overlay = PoolManager::CreateObject(kDiscountTemplate, GetNode(), false)) {
    overlay->SetName("Discount");
    discount_ = overlay;
    // The cell is looked up when the button is pressed, so this one listener serves whichever cell
    // ShowDiscount was last given.
    OnMallButton(overlay, "DiscountCard/Go", [this] {
      if (PayAwardItem* cell = discountCell_.Get()) cell->Continue();
    });
    OnMallButton(overlay, "DiscountCard/DiscountClose", [this] { HideDiscount(); });
  }
  MakeCells();
}

// One cell per row of the pack table, on its shelf.
void PanelGetCoin::MakeCells() {
  // A filled list is kept, which lets both OnInit and OnOpen call this without making a second set
  // of cells.
  if (!items.empty() || !DataManager::HasModle<PayAward>()) return;
  eng::Node* content = GetObject("Content");
  const auto& rows = DataManager::GetModle<PayAward>().data;
  std::vector<int> order(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) order[i] = static_cast<int>(i);
  // The sort must be stable to keep table order within a shelf: rows 0 to 3 on shelves 5, 0, 5, 1
  // are created in the order 1, 3, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&rows](int a, int b) { return ShelfOf(*rows[static_cast<size_t>(a)]) < ShelfOf(*rows[static_cast<size_t>(b)]); });
  for (int index : order) {
    auto* cell = PoolManager::CreateObject<PayAwardItem>(kCellTemplate, content, true);
    if (!cell) continue;
    cell->GetNode()->SetName("Pack" + std::to_string(index));
    cell->awardIndex = index;
    cell->panel = this;
    items.push_back(cell);
  }
  // Only the vector is put back in row order; the nodes under Content are not moved.
  std::sort(items.begin(), items.end(), [](PayAwardItem* a, PayAwardItem* b) { return a->awardIndex < b->awardIndex; });
}

void PanelGetCoin::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
  MakeCells();
  HideDiscount();
  ShowUpdate();
}

void PanelGetCoin::OnClose() {
  UIWindowBase::OnClose();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
}

PayAwardItem* PanelGetCoin::Item(int index) const {
  for (PayAwardItem* item : items)
    if (item->awardIndex == index) return item;
  return nullptr;
}

void PanelGetCoin::ShowUpdate() {
  // BeginLayout comes before the first OnShow and Arrange after the last, because Arrange reads
  // the cells' active flags and sibling order as they stand then.
  PayAwardItem::BeginLayout();
  for (PayAwardItem* item : items) item->OnShow();
  Arrange();
}

// The cells stand one under the other in their sibling order, the hidden ones left out.
void PanelGetCoin::Arrange() {
  eng::Node* content = GetObject("Content");
  if (!content) return;
  float y = -kListPad;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    eng::Node* cell = content->Child(i);
    if (!cell->ActiveSelf()) continue;
    cell->SetAnchoredPosition({0, y});
    y -= kCellHeight + kCellGap;
  }
  const eng::Vec2 size = content->SizeDelta();
  // The loop leaves a gap below the last cell, which is taken off here. Two active cells stand at
  // -12 and -238, y ends at -464, and the height is 464 + 12 - 16 = 460.
  content->SetSizeDelta({size.x, -y + kListPad - kCellGap});
}

void PanelGetCoin::ShowDiscount(PayAwardItem* cell) {
  eng::Node* overlay = discount_.Get();
  if (!overlay || !cell) return;
  discountCell_ = cell;
  if (PayAwardHindle* row = cell->Row()) {
    SetMallText(overlay, "DiscountCard/DiscountCoinsBack/DiscountCoins", "x" + RewardCalls::Amount(row->data.coinNum));
    SetMallText(overlay, "DiscountCard/DiscountTicketsBack/DiscountTickets",
                "x" + RewardCalls::Amount(row->data.foodNum));
    SetMallText(overlay, "DiscountCard/DiscountPrice",
                "<color=#ffa623>" + std::to_string(row->AdTimes()) + "</color>/" + std::to_string(row->data.adTimes));
  }
  overlay->SetActive(true);
  overlay->SetAsLastSibling();
}

void PanelGetCoin::HideDiscount() {
  if (eng::Node* overlay = discount_.Get()) overlay->SetActive(false);
  // With no cell remembered, a late press of Go does nothing.
  discountCell_ = nullptr;
}

bool PanelGetCoin::DiscountShown() const {
  eng::Node* overlay = discount_.Get();
  return overlay && overlay->ActiveSelf();
}
