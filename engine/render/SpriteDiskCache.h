#pragma once
// Pictures of sprites kept on disk from one start to the next, so a start does not rasterise
// again what the last one did (the launch window's art: its background alone is a 540 x 960
// composition). A picture is found only under the same key it was stored with: the sprite's
// name and pixel size, the catalogue's recipe texts (SpriteCatalog::ContentStamp), the fonts'
// and the program's file stamps (size, time, inode), so any change of recipe, palette, font or
// rasteriser makes it again. Each file carries a checksum of its pixels; a damaged or
// unreadable one is dropped and the sprite is rasterised as if none were kept.
//
//   eng::SpriteDiskCache cache(dataDir + "/cache/art");
//   SDL_Surface* s = cache.Load("launch/bg", 540, 960);   // null: not kept
//   cache.Store("launch/bg", 540, 960, rasterised);       // replaces older pictures of it
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

class SpriteDiskCache {
 public:
  // `program` stands for the rasteriser's code; 0: the running program's file stamp.
  explicit SpriteDiskCache(std::string folder, uint64_t program = 0);

  // The kept picture (ARGB8888, caller frees) or null.
  SDL_Surface* Load(std::string_view name, int width, int height) const;
  // Keeps `surface` (ARGB8888, width x height) and drops older pictures of that sprite and size.
  // Failures are logged once and otherwise ignored: the next start rasterises again.
  void Store(std::string_view name, int width, int height, SDL_Surface* surface) const;

  const std::string& Folder() const { return folder_; }
  // The file a picture is kept in under the current key.
  std::string FileOf(std::string_view name, int width, int height) const;

 private:
  std::string Prefix(std::string_view name, int width, int height) const;
  uint64_t Key(std::string_view name, int width, int height) const;

  std::string folder_;
  uint64_t stamp_ = 0;  // program and fonts
  mutable bool reported_ = false;
};

}  // namespace eng
