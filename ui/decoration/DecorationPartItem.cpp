/*
 * Fills one slot's strip with its candidate decorations and scrolls it to a target. OnInit reuses
 * the present items when their number fits; otherwise it starts Build, a routine that takes new
 * items from the pool over several frames. Both ways end in Position. The items list is shared by
 * the routine and the other methods, so the routine is stopped before a row is filled anew or
 * recycled.
 */
#include "ui/decoration/DecorationPartItem.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "engine/interact/HorizontalLayoutGroup.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/ScrollHelper.h"
#include "ui/decoration/DecorationItem.h"
#include "ui/decoration/DecorationShop.h"

namespace {
// The candidates the slot names that have a row, in order.
std::vector<DecorationHindle*> Candidates(const DecorationPartHindle& slot) {
  std::vector<DecorationHindle*> out;
  Decoration& decorations = DataManager::GetModle<Decoration>();
  const int count = DecorationShop::CandidateCount(slot);
  for (int i = 0; i < count; ++i)
    if (DecorationHindle* d = decorations.data.Find(slot.data.decorationes[i])) out.push_back(d);
  return out;
}
}  // namespace

void DecorationPartItem::OnInit(DecorationPartHindle* slot, eng::ScrollRect* list, const std::string& target) {
  data = slot;
  list_ = list;
  // Comes before the null check, so that even an emptied row has no earlier build still adding
  // items.
  StopRoutine(build_);
  if (!slot) return;
  if (typeName) typeName->SetText(DecorationShop::SlotName(*slot));
  const std::vector<DecorationHindle*> candidates = Candidates(*slot);
  // Equal counts mean the items can be refilled in place, with no trip through the pool and no
  // wait.
  if (items.size() == candidates.size()) {
    for (size_t i = 0; i < items.size(); ++i)
      items[i]->OnInit(candidates[i], slot->Decoration(), this, candidates[i]->data.id == target);
    Position(target);
    return;
  }
  build_ = StartRoutine(Build(target));
}

// The target is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first pause.
eng::Routine DecorationPartItem::Build(std::string target) {
  Clear();
  const std::vector<DecorationHindle*> candidates = Candidates(*data);
  for (size_t i = 0; i < candidates.size(); ++i) {
    auto* item = PoolManager::CreateObjectByPool<DecorationItem>("DecorationItem", content, true);
    if (!item) continue;
    item->OnInit(candidates[i], data->Decoration(), this, candidates[i]->data.id == target);
    if (auto* helper = item->GetComponent<ScrollHelper>()) {
      helper->content = list_;
      helper->scrollRect = scroll;
    }
    items.push_back(item);
    // Pauses after every second candidate to spread the cost: with five candidates, after the
    // second and the fourth.
    if (i % 2 == 1) co_await eng::NextFrame();
  }
  Position(target);
}

void DecorationPartItem::Position(const std::string& target) {
  if (!content) return;
  // The layout is run now because the positions read below must already include the new items.
  if (auto* layout = content->GetComponent<eng::HorizontalLayoutGroup>()) layout->Layout();
  if (DecorationItem* item = Find(target)) {
    // The strip's content is pinned at its left edge: bring the element's left edge to where
    // the first element stands unscrolled, the one before it wholly out of sight.
    const eng::Node* n = item->GetNode();
    // Left edge from the pivot: x 250, width 200 and pivot 0.5 give 150. With a left padding of 10
    // the content then moves to 10 - 150 = -140.
    const float left = n->LocalPosition().x - n->Size().x * n->Pivot().x;
    const auto* layout = content->GetComponent<eng::HorizontalLayoutGroup>();
    content->SetAnchoredPosition({(layout ? layout->padding.left : 0.0f) - left, 0});
    // While the strip was built over a few frames it was narrower than its view and sprang
    // back; that motion must not carry it away from the target now.
    if (scroll) scroll->StopMovement();
  }
  else
    content->SetAnchoredPosition({0, 0});
}

void DecorationPartItem::Clear() {
  for (DecorationItem* item : items)
    if (item) PoolManager::DestoryByRecycle(item->GetNode(), true);
  // The pool may hand these objects to another row, so no pointer to them may stay here.
  items.clear();
}

void DecorationPartItem::OnRecycle() {
  // Stopped first, or the routine could refill the row after it was cleared.
  StopRoutine(build_);
  Clear();
}

DecorationItem* DecorationPartItem::Find(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (DecorationItem* item : items)
    if (item && item->data && item->data->data.id == id) return item;
  return nullptr;
}

// Everything marked as in use drops to owned before the new item is marked, so at most one shows
// as in use.
void DecorationPartItem::OnUse(DecorationItem* item) {
  for (DecorationItem* other : items)
    if (other && other->state == DecorationItem::State::Using) other->ShowState(DecorationItem::State::Own);
  if (item) item->ShowState(DecorationItem::State::Using);
}

// Refreshes the candidate after the bought one by asking IsUnlock again; the bought item itself is
// not touched here. The last item has no successor and changes nothing.
void DecorationPartItem::OnBuy(DecorationItem* item) {
  // Written as i + 1 < size because size - 1 would wrap around on an empty list.
  for (size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i] == item) {
      items[i + 1]->ShowState(items[i + 1]->data && items[i + 1]->data->IsUnlock() ? DecorationItem::State::Price
                                                                                  : DecorationItem::State::Lock);
      return;
    }
}
