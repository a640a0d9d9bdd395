/*
 * Finds a route of side-by-side cells within inclusive bounds, keeping only the bounds and the
 * blocked predicate between calls. Find opens the start, moves the cheapest open cell to close,
 * opens its free neighbours, and repeats until the target is open or nothing is left. The route is
 * then read backwards through the father links and reversed.
 */
#pragma once
// The route search written the plain way: open and closed lists scanned linearly for every
// lookup. The grid's own search must give exactly these routes.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "sim/paths/GridCell.h"

namespace test {

class LinearScanSearch {
 public:
  LinearScanSearch(int sx, int sy, int ex, int ey, std::function<bool(int, int)> blocked)
      : startX(sx), startY(sy), endX(ex), endY(ey), isBar(std::move(blocked)) {}

  // Empty when there is no route.
  std::vector<GridCell> Find(GridCell start, GridCell target) {
    struct Node {
      int x, y, G, H;
      Node* father;
      int F() const { return G + H; }
    };
    // Owns every node on the heap, so the raw pointers in open, close and father stay valid while
    // this vector grows.
    std::vector<std::unique_ptr<Node>> all;
    std::vector<Node*> open, close;
    auto inList = [](std::vector<Node*>& list, int x, int y) -> Node* {
      for (Node* n : list)
        if (n->x == x && n->y == y) return n;
      return nullptr;
    };
    all.push_back(std::make_unique<Node>(Node{start.x, start.y, 0, 0, nullptr}));
    open.push_back(all.back().get());
    // Opening the target is enough to stop. A start equal to the target gives a one-cell route
    // without a pass.
    while (!inList(open, target.x, target.y)) {
      if (open.empty()) return {};
      size_t best = 0;
      // The strict comparison lets the earliest opened node win a tie, so the order of the offsets
      // below shapes the route.
      for (size_t i = 1; i < open.size(); ++i)
        if (open[i]->F() < open[best]->F()) best = i;
      Node* cur = open[best];
      open.erase(open.begin() + static_cast<long>(best));
      close.push_back(cur);
      const int dx[4] = {-1, 0, 0, 1};
      const int dy[4] = {0, -1, 1, 0};
      for (int k = 0; k < 4; ++k) {
        const int x = cur->x + dx[k], y = cur->y + dy[k];
        // Neighbours are tested here but the start is not, so a search may begin on a blocked cell
        // or outside the bounds.
        if (x < startX || x > endX || y < startY || y > endY) continue;
        if (isBar(x, y) || inList(close, x, y) || (x == cur->x && y == cur->y)) continue;
        if (Node* o = inList(open, x, y)) {
          if (cur->G + 10 < o->G) {
            o->father = cur;
            o->G = cur->G + 10;
          }
        } else {
          const bool inLine = x == cur->x || y == cur->y;
          all.push_back(
              std::make_unique<Node>(Node{x, y, cur->G + (inLine ? 10 : 14),
                                          10 * (std::abs(x - target.x) + std::abs(y - target.y)), cur}));
          open.push_back(all.back().get());
        }
      }
    }
    std::vector<GridCell> way;
    for (Node* n = inList(open, target.x, target.y); n; n = n->father) way.push_back({n->x, n->y});
    std::reverse(way.begin(), way.end());
    return way;
  }

 private:
  int startX, startY, endX, endY;
  std::function<bool(int, int)> isBar;
};

}  // namespace test
