/*
 * Keeps nodes only for the cells in view, listed by index in cells_. UpdateCells does the main
 * work: it turns the scroll offset into an index range, gives back cells outside it through
 * returnObject, then gets, places and fills the missing ones. It runs when the content moves and
 * in each LateUpdate. Offsets of rows depend on the cell size, so EnsureCellSize has to succeed
 * before they are computed. Cells are held weakly, since their nodes may be destroyed elsewhere.
 */
#include "engine/interact/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace eng {

void LoopScrollRect::SetSource(LoopScrollSource* source) {
  if (!source) {
    getObject = nullptr;
    returnObject = nullptr;
    provideData = nullptr;
    return;
  }
  getObject = [source](int i) { return source->GetObject(i); };
  returnObject = [source](Node* cell) { source->ReturnObject(cell); };
  provideData = [source](Node* cell, int i) { source->ProvideData(cell, i); };
}

std::map<int, Node*> LoopScrollRect::Cells() const {
  std::map<int, Node*> out;
  for (const auto& [i, w] : cells_)
    if (Node* n = w.Get()) out[i] = n;
  return out;
}

Node* LoopScrollRect::CellAt(int index) const {
  auto it = cells_.find(index);
  return it == cells_.end() ? nullptr : it->second.Get();
}

void LoopScrollRect::Awake() { PrepareContent(); }

int LoopScrollRect::RowCount() const {
  const int per = std::max(1, lines);
  // Rounds up so that a partly filled last row counts: 10 cells in lines of 3 make 4 rows.
  return totalCount <= 0 ? 0 : (totalCount + per - 1) / per;
}

float LoopScrollRect::Stride() const { return (Axis() == 1 ? size_.y : size_.x) + spacing; }

float LoopScrollRect::ContentLength() const {
  const int rows = RowCount();
  const float pads = Axis() == 1 ? padding.top + padding.bottom : padding.left + padding.right;
  // Spacing goes between rows only, so the last one is taken off: 4 rows of 100 with spacing 10
  // give 430 plus the padding.
  return rows == 0 ? pads : pads + rows * Stride() - spacing;
}

float LoopScrollRect::ViewLength() const {
  Vec2 s = ViewNode()->Size();
  return Axis() == 1 ? s.y : s.x;
}

float LoopScrollRect::ScrollOffset() const {
  Vec2 p = ContentPosition();
  // Scrolling on moves the content up (y grows) or left (x falls), hence the sign; SetScrollOffset
  // must mirror it.
  return Axis() == 1 ? p.y : -p.x;
}

void LoopScrollRect::SetScrollOffset(float offset) {
  Vec2 p = ContentPosition();
  if (Axis() == 1) {
    p.y = offset;
  } else {
    p.x = -offset;
  }
  SetContentPosition(p);
}

void LoopScrollRect::PrepareContent() {
  Node* c = content.Get();
  if (!c) return;
  // Content hangs from the view's top edge (vertical) or left edge (horizontal) and is as long
  // as all rows together.
  if (Axis() == 1) {
    if (c->AnchorMin() != Vec2{0, 1} || c->AnchorMax() != Vec2{1, 1}) c->SetAnchors({0, 1}, {1, 1});
    if (c->Pivot() != Vec2{0.5f, 1}) c->SetPivot({0.5f, 1});
    if (Vec2 want{0, ContentLength()}; c->SizeDelta() != want) c->SetSizeDelta(want);
  } else {
    if (c->AnchorMin() != Vec2{0, 0} || c->AnchorMax() != Vec2{0, 1}) c->SetAnchors({0, 0}, {0, 1});
    if (c->Pivot() != Vec2{0, 0.5f}) c->SetPivot({0, 0.5f});
    if (Vec2 want{ContentLength(), 0}; c->SizeDelta() != want) c->SetSizeDelta(want);
  }
}

Node* LoopScrollRect::Acquire(int index) {
  if (!getObject) return nullptr;
  Node* cell = getObject(index);
  if (!cell) {
    Log::Warning("LoopScrollRect " + Name() + ": no cell for index " + std::to_string(index));
    return nullptr;
  }
  Node* c = content.Get();
  // The owner may hand over a cell that sits under another parent or is switched off, while Place
  // computes positions inside the content.
  if (c && cell->Parent() != c) cell->SetParent(c, false);
  if (!cell->ActiveSelf()) cell->SetActive(true);
  return cell;
}

bool LoopScrollRect::EnsureCellSize() {
  // A set cellSize is read again on each call, so a change to it takes effect; a measured size
  // stays once it is valid.
  if (cellSize.x > 0 && cellSize.y > 0) {
    size_ = cellSize;
    sized_ = true;
  }
  if (sized_ || totalCount <= 0) return sized_;
  // Measure the first cell; it stays as cell 0 when that turns out visible.
  Node* first = Acquire(0);
  if (!first) return false;
  size_ = first->Size();
  sized_ = size_.x > 0 && size_.y > 0;
  cells_[0] = first;
  Place(first, 0);
  if (provideData) provideData(first, 0);
  return sized_;
}

void LoopScrollRect::Place(Node* cell, int index) {
  Node* c = content.Get();
  const int per = std::max(1, lines);
  // Index 7 with 3 lines is row 2, column 1. In a vertical list with cells 80 high, spacing 10,
  // top padding 20 and pivot 0.5, y becomes -(20 + 180) - 40 = -240.
  const int row = index / per, col = index % per;
  const Vec2 pivot = cell->Pivot();
  const Vec2 contentSize = c->Size();
  cell->SetAnchors({0, 1}, {0, 1});
  cell->SetSizeDelta(size_);
  float x, y;
  if (Axis() == 1) {
    const float across = per * size_.x + (per - 1) * spacing;
    // Spare room across is split evenly to centre the lines; when there is none, they start at the
    // padding.
    const float start = padding.left + std::max(0.0f, (contentSize.x - padding.left - padding.right - across) / 2);
    x = start + col * (size_.x + spacing) + pivot.x * size_.x;
    y = -(padding.top + row * Stride()) - (1 - pivot.y) * size_.y;
  } else {
    const float across = per * size_.y + (per - 1) * spacing;
    const float start = padding.top + std::max(0.0f, (contentSize.y - padding.top - padding.bottom - across) / 2);
    x = padding.left + row * Stride() + pivot.x * size_.x;
    y = -(start + col * (size_.y + spacing)) - (1 - pivot.y) * size_.y;
  }
  cell->SetAnchoredPosition({x, y});
}

void LoopScrollRect::UpdateCells() {
  // OnContentMoved and the owner's callbacks can lead back here; a nested run would change cells_
  // under the loops below.
  if (updating_ || !content) return;
  updating_ = true;
  PrepareContent();
  // This is an empty range: unless it is set below, the cells are all given back and none is
  // fetched.
  int first = 0, last = -1;
  if (totalCount > 0 && EnsureCellSize()) {
    const int per = std::max(1, lines);
    const float stride = Stride();
    const float start = Axis() == 1 ? padding.top : padding.left;
    const float offset = ScrollOffset();
    const int rows = RowCount();
    // With start 20, stride 100, offset 250 and a view of 300, the rows run from floor(2.3) = 2 to
    // floor(5.3) = 5. The clamps keep a scroll past either end on existing rows.
    int firstRow = static_cast<int>(std::floor((offset - start) / stride));
    int lastRow = static_cast<int>(std::floor((offset + ViewLength() - start) / stride));
    firstRow = std::clamp(firstRow, 0, rows - 1);
    lastRow = std::clamp(lastRow, firstRow, rows - 1);
    first = firstRow * per;
    last = std::min(totalCount - 1, lastRow * per + per - 1);
  }
  // Give back what left the view first, so the owner's pool can hand those cells out again.
  std::vector<Weak<Node>> gone;
  for (auto it = cells_.begin(); it != cells_.end();) {
    // Entries whose node no longer exists are dropped too, without a returnObject call, so that
    // their index can be filled again.
    if (it->first < first || it->first > last || !it->second) {
      if (it->second) gone.push_back(it->second);
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& w : gone)
    if (Node* n = w.Get(); n && returnObject) returnObject(n);
  for (int i = first; i <= last; ++i) {
    // Cells that stay in view are left alone, so new data for them needs RefreshCells.
    if (CellAt(i)) continue;
    Node* cell = Acquire(i);
    if (!cell) continue;
    cells_[i] = cell;
    Place(cell, i);
    if (provideData) provideData(cell, i);
  }
  updating_ = false;
}

void LoopScrollRect::ClearCells() {
  std::vector<Weak<Node>> all;
  // Copied out before the map is cleared, so that code run by returnObject finds cells_ empty and
  // cannot upset the loop.
  for (auto& [i, w] : cells_) all.push_back(w);
  cells_.clear();
  for (auto& w : all)
    if (Node* n = w.Get(); n && returnObject) returnObject(n);
}

void LoopScrollRect::RefillCells(int startIndex) {
  ClearCells();
  scrollTime_ = 0;
  StopMovement();
  PrepareContent();
  float offset = 0;
  if (totalCount > 0 && EnsureCellSize()) {
    const int row = std::clamp(startIndex, 0, totalCount - 1) / std::max(1, lines);
    // Row 0 goes to 0 to keep the leading padding in view; row 3 with padding 20 and stride 100
    // goes to 320, unless the clamp stops it at the end of the list.
    offset = row == 0 ? 0 : (Axis() == 1 ? padding.top : padding.left) + row * Stride();
    offset = std::clamp(offset, 0.0f, std::max(0.0f, ContentLength() - ViewLength()));
  }
  SetScrollOffset(offset);
  UpdateCells();
}

void LoopScrollRect::RefreshCells() {
  if (!provideData) return;
  for (auto& [i, n] : Cells()) provideData(n, i);
}

void LoopScrollRect::ScrollToCell(int index, double seconds) {
  if (totalCount <= 0 || !EnsureCellSize()) return;
  const int row = std::clamp(index, 0, totalCount - 1) / std::max(1, lines);
  float target = row == 0 ? 0 : (Axis() == 1 ? padding.top : padding.left) + row * Stride();
  target = std::clamp(target, 0.0f, std::max(0.0f, ContentLength() - ViewLength()));
  StopMovement();
  if (seconds <= 0) {
    scrollTime_ = 0;
    SetScrollOffset(target);
    UpdateCells();
    return;
  }
  // Only the start and target are stored here; LateUpdate moves the list, and a scrollTime_ above
  // 0 marks the scroll as running.
  scrollFrom_ = ScrollOffset();
  scrollTo_ = target;
  scrollTime_ = seconds;
  scrollElapsed_ = 0;
}

void LoopScrollRect::OnBeginDrag(PointerEventData& e) {
  scrollTime_ = 0;  // the player takes over
  ScrollRect::OnBeginDrag(e);
}

void LoopScrollRect::OnContentMoved() { UpdateCells(); }

void LoopScrollRect::LateUpdate() {
  if (scrollTime_ > 0) {
    Engine* engine = GetScene() ? GetScene()->GetEngine() : nullptr;
    scrollElapsed_ += engine ? engine->UnscaledDeltaTime() : 0.0;
    const double t = std::min(1.0, scrollElapsed_ / scrollTime_);
    // Halfway in time, t = 0.5 gives 1 - 0.25 = 0.75 of the distance.
    const double eased = 1 - (1 - t) * (1 - t);  // out quad: arrives gently
    StopMovement();
    SetScrollOffset(static_cast<float>(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased));
    if (t >= 1) scrollTime_ = 0;
  }
  ScrollRect::LateUpdate();
  // Comes last, so that the cells match the offset after the scroll step and the base class have
  // run.
  UpdateCells();
}

}  // namespace eng
