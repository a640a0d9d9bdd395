#include "engine/render/TextureCache.h"

#include <SDL.h>

namespace eng {

TextureRef TextureCache::Find(const std::string& key, int64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second->lastUsed = frame;
  return it->second;
}

void TextureCache::Fill(const TextureRef& entry, SDL_Surface* surface) {
  if (!entry || !surface || !renderer_) return;
  if (entry->texture) SDL_DestroyTexture(entry->texture);
  entry->texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
