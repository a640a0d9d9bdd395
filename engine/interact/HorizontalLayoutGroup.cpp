/*
 * Places a node's active children in a row each time Layout runs, which LateUpdate does every
 * frame. It sums the child widths and spacing, may resize the node to fit them, then walks x from
 * left to right. Positions are those of each child's pivot, with y pointing up.
 */
#include "engine/interact/HorizontalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

void HorizontalLayoutGroup::Layout() {
  Node* node = GetNode();
  std::vector<Node*> kids;
  for (size_t i = 0; i < node->ChildCount(); ++i)
    if (Node* c = node->Child(i); c->ActiveSelf() && !c->IsDestroying()) kids.push_back(c);
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());

  float total = 0;
  for (Node* c : kids) total += c->Size().x;
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  if (fitWidth) {
    const float want = total + padding.left + padding.right;
    if (node->Size().x != want) node->SetSize({want, node->Size().y});
  }

  // Read after the fit above, so that alignment works with the new width.
  const Rect r = node->LocalRect();
  const int column = static_cast<int>(childAlignment) % 3;  // left, centre, right
  const int row = static_cast<int>(childAlignment) / 3;     // upper, middle, lower
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  // Columns 0, 1 and 2 skip none, half or all of the free width: 300 inner and 200 total start 0,
  // 50 or 100 past the padding.
  float x = r.x + padding.left + (innerW - total) * 0.5f * static_cast<float>(column);
  for (Node* c : kids) {
    if (controlChildHeight && c->Size().y != innerH) c->SetSize({c->Size().x, innerH});
    const Vec2 size = c->Size();
    const Vec2 pivot = c->Pivot();
    float top = r.y + r.height - padding.top;
    float y = top - (innerH - size.y) * 0.5f * static_cast<float>(row) - size.y * (1 - pivot.y);
    Vec3 want{x + size.x * pivot.x, y, c->LocalZ()};
    Vec3 have = c->LocalPosition();
    if (have.x != want.x || have.y != want.y) c->SetLocalPosition(want);
    x += size.x + spacing;
  }
}

}  // namespace eng
