/*
 * Keeps one renderer's textures under string keys, in entries shared between the cache and whoever
 * draws them. Find and Insert stamp an entry with the frame, and Sweep later drops those that only
 * the cache holds and whose stamp is old. Because outside holders may still read an entry, its
 * pointer is nulled or replaced whenever its texture is destroyed while they can hold it. After
 * Abandon the renderer is null and Fill does nothing.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/render/StretchCache.h"

namespace eng {

// A hit renews lastUsed and so puts off Sweep. The entry found may still have a null texture, when
// it was inserted without a picture.
TextureRef TextureCache::Find(const std::string& key, int64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second->lastUsed = frame;
  return it->second;
}

namespace {

// Whether a large picture has no see-through pixel at all.
bool AllOpaque(const SDL_Surface* s) {
  // Smaller pictures answer false without a scan; one of exactly 256 x 256 is scanned.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w * s->h < TextureCache::kOpaqueMinPixels) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xffu) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, uint64_t owner)
    : renderer_(renderer), owner_(owner), opaqueWithoutAlpha_(IsSoftwareTargetRenderer(renderer)) {}

void TextureCache::Fill(const TextureRef& entry, SDL_Surface* surface) {
  if (!entry || !surface || !renderer_) return;
  // Filling an entry a second time replaces its texture, so the former one is released first.
  if (entry->texture) SDL_DestroyTexture(entry->texture);
  if (opaqueWithoutAlpha_ && AllOpaque(surface)) {
    // The same pixels seen as a format without alpha (no copy made): SDL copies such a
    // texture to the window by rows instead of converting pixel by pixel.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                          SDL_PIXELFORMAT_RGB888);
    // SDL copies the pixels into the texture, so the view can go at once. Freeing it leaves
    // surface->pixels alone, as the view only borrows them.
    entry->texture = rgb ? SDL_CreateTextureFromSurface(renderer_, rgb) : nullptr;
    if (rgb) SDL_FreeSurface(rgb);
  } else {
    entry->texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  if (entry->texture) {
    SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry->texture, SDL_ScaleModeLinear);
    entry->width = surface->w;
    entry->height = surface->h;
  }
}

TextureRef TextureCache::Insert(const std::string& key, SDL_Surface* surface, int64_t frame) {
  auto entry = std::make_shared<CachedTexture>();
  entry->owner = owner_;
  entry->lastUsed = frame;
  Fill(entry, surface);
  // Holders of the replaced entry keep the old object, so its pointer is nulled before the swap:
  // they then find no texture instead of a destroyed one.
  if (auto it = entries_.find(key); it != entries_.end()) {
    if (it->second->texture) SDL_DestroyTexture(it->second->texture);
    it->second->texture = nullptr;
    it->second = entry;
  } else {
    entries_.emplace(key, entry);
  }
  return entry;
}

size_t TextureCache::Sweep(int64_t frame, int64_t idleFrames) {
  size_t freed = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A count of 1 is the map's own reference. The limit itself is still kept: with idleFrames 100
    // and a last use at frame 50, the entry survives frame 150 and goes at 151.
    if (it->second.use_count() == 1 && frame - it->second->lastUsed > idleFrames) {
      if (it->second->texture) {
        SDL_DestroyTexture(it->second->texture);
        freed += static_cast<size_t>(it->second->width) * it->second->height * 4;
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  return freed;
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    entry->texture = nullptr;
  }
  entries_.clear();
}

void TextureCache::Abandon() {
  // Nulling the pointers keeps outside holders from using textures that went with the renderer.
  for (auto& [key, entry] : entries_) entry->texture = nullptr;
  entries_.clear();
  renderer_ = nullptr;
}

size_t TextureCache::Bytes() const {
  size_t total = 0;
  for (const auto& [key, entry] : entries_) total += static_cast<size_t>(entry->width) * entry->height * 4;
  return total;
}

}  // namespace eng
