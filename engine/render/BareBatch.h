#pragma once
// Texture copies with precomputed pixel rects and tints, drawn with nothing but SDL calls: the
// baseline the render benchmark compares the widget path against.
#include <vector>

#include "engine/core/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class BareBatch {
 public:
  void Add(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, Color tint);
  void Clear() { items_.clear(); }
  size_t Size() const { return items_.size(); }
  // Clears the target and draws every copy in order.
  void Draw(SDL_Renderer* renderer) const;

 private:
  struct Item {
    SDL_Texture* texture;
    bool hasSrc;
    int src[4];
    int dst[4];
    unsigned char rgba[4];
  };
  std::vector<Item> items_;
};

}  // namespace eng
