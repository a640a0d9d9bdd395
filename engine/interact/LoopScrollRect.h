#pragma once
// A recycling list: a scroll view that shows `totalCount` cells but only keeps the visible
// ones alive, asking its owner for a cell as one scrolls into view and giving it back as it
// scrolls out:
//
//   list->getObject = [this](int i) { return PoolManager::CreateObjectByPool("DishItem", content); };
//   list->returnObject = [](eng::Node* cell) { PoolManager::DestoryByRecycle(cell, true); };
//   list->provideData = [this](eng::Node* cell, int i) { Fill(cell, dishes[i]); };
//   list->totalCount = dishes.size();
//   list->RefillCells();
//
// Cells have one size (`cellSize`, or the first cell's size when zero), are laid out in
// rows of `lines` cells (columns for a horizontal list) below each other from the content's
// top (or left to right), and are placed as children of the content, which must be a child
// of the viewport. The list sets the content's anchors, pivot and length itself.
#include <functional>
#include <map>

#include "engine/interact/Padding.h"
#include "engine/interact/ScrollRect.h"

namespace eng {

// For owners that prefer implementing the three calls (see SetSource).
class LoopScrollSource {
 public:
  virtual ~LoopScrollSource() = default;
  virtual Node* GetObject(int index) = 0;
  virtual void ReturnObject(Node* cell) = 0;
  virtual void ProvideData(Node* cell, int index) = 0;
};

class LoopScrollRect : public ScrollRect {
 public:
  std::function<Node*(int index)> getObject;
  std::function<void(Node* cell)> returnObject;
  std::function<void(Node* cell, int index)> provideData;

  int totalCount = 0;
  Vec2 cellSize{};  // zero: the first cell's size
  float spacing = 0;
  Padding padding;
  int lines = 1;  // cells side by side across the scrolling axis

  // Binds the three calls to `source`, which must outlive the list (a window owning it).
  void SetSource(LoopScrollSource* source);

  // Gives back every cell, scrolls so that the row of `startIndex` is first, fills again.
  void RefillCells(int startIndex = 0);
  // Provides data again to every cell shown (after the data changed in place).
  void RefreshCells();
  // Gives back every cell (nothing is shown until the next refill).
  void ClearCells();
  // Scrolls so that the cell's row comes first (as far as the list can scroll), over
  // `seconds` of unscaled time (at once when 0 or less). A drag stops it.
  void ScrollToCell(int index, double seconds);
  bool ScrollingToCell() const { return scrollTime_ > 0; }

  // The cells alive now, by index.
  std::map<int, Node*> Cells() const;
  Node* CellAt(int index) const;

  void OnBeginDrag(PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnContentMoved() override;

 private:
  int Axis() const { return vertical ? 1 : 0; }
  int RowCount() const;
  float Stride() const;  // cell length plus spacing along the scrolling axis
  float ContentLength() const;
  float ViewLength() const;
  // How far the content is scrolled from its start (0 = first row at the view's edge).
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  void PrepareContent();
  bool EnsureCellSize();
  void UpdateCells();
  void Place(Node* cell, int index);
  Node* Acquire(int index);

  std::map<int, Weak<Node>> cells_;
  bool updating_ = false;
  bool sized_ = false;
  Vec2 size_{};
  // Scrolling to a cell.
  float scrollFrom_ = 0, scrollTo_ = 0;
  double scrollTime_ = 0, scrollElapsed_ = 0;
};

}  // namespace eng
