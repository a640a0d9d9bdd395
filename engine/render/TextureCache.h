#pragma once
// Textures by key for one renderer. Entries nobody holds any more are freed after a while, so a
// countdown's old texts do not pile up while an unchanged text keeps its texture for ever.
#include <string>
#include <unordered_map>

#include "engine/render/CachedTexture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class TextureCache {
 public:
  // On SDL's software renderer a large picture without a see-through pixel gets a texture
  // without alpha (RGB888, still set to blend so it can fade): copied at full alpha with
  // blending off (RenderContext::DrawTexture does) it goes to the window by rows, the same
  // pixels.
  static constexpr int kOpaqueMinPixels = 256 * 256;
  TextureCache(SDL_Renderer* renderer, uint64_t owner);
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  TextureRef Find(const std::string& key, int64_t frame);
  // Makes a texture of `surface` (not freed here) under `key`; null texture when SDL refuses.
  TextureRef Insert(const std::string& key, SDL_Surface* surface, int64_t frame);
  // Gives an entry made without a picture (Insert with a null surface) its texture, in place,
  // so widgets already holding the entry draw it.
  void Fill(const TextureRef& entry, SDL_Surface* surface);
  // Frees entries that only the cache holds and that were not used for `idleFrames`; returns
  // the bytes of pixels freed.
  size_t Sweep(int64_t frame, int64_t idleFrames);
  // Frees every texture (entries still held elsewhere keep a null pointer).
  void Clear();
  // The renderer is gone (it freed its textures itself): forget them without touching SDL.
  void Abandon();
  size_t Size() const { return entries_.size(); }
  size_t Bytes() const;

 private:
  SDL_Renderer* renderer_;
  uint64_t owner_;
  bool opaqueWithoutAlpha_;
  std::unordered_map<std::string, TextureRef> entries_;
};

}  // namespace eng
