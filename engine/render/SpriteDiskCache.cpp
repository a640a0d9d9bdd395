/*
 * Keeps finished sprite pictures as files whose names carry a 64-bit key, so a later start can
 * read pixels instead of composing them. The constructor folds the program and both fonts into one
 * stamp; Key adds the catalogue's content stamp, the size and the name, and FileOf turns that into
 * a path. Load and Store therefore meet at the same file only while the catalogue's stamp stays
 * the same between them. Load checks header, length and checksum before it hands out a surface,
 * and deletes a file that fails.
 */
#include "engine/render/SpriteDiskCache.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteCatalog.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'I', 'C', 'A', 'R', 'T', '0', '0', '1'};

// Written as it lies in memory, in the machine's own byte order, followed by the rows without
// pitch padding: a 540 x 960 picture takes 32 + 540 * 960 * 4 = 2073632 bytes.
struct Header {
  char magic[8];
  uint32_t width, height;
  uint64_t key, checksum;
};

uint64_t FileStamp(const std::string& path, uint64_t seed) {
  struct stat st {};
  // A file that cannot be examined still gives a steady stamp, and a different one once it
  // appears.
  if (stat(path.c_str(), &st) != 0) return Hash64("missing:" + path, seed);
  const uint64_t parts[] = {static_cast<uint64_t>(st.st_size), static_cast<uint64_t>(st.st_mtim.tv_sec),
                            static_cast<uint64_t>(st.st_mtim.tv_nsec), static_cast<uint64_t>(st.st_ino),
                            static_cast<uint64_t>(st.st_dev)};
  return Hash64(parts, sizeof parts, Hash64(path, seed));
}

// Chains the hash row by row over w * 4 bytes, leaving out the padding up to pitch, so two
// surfaces with equal pixels but different pitch agree.
uint64_t Pixels(const SDL_Surface* s) {
  uint64_t h = 0;
  for (int y = 0; y < s->h; ++y)
    h = Hash64(static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
               static_cast<size_t>(s->w) * 4, h);
  return h;
}

}  // namespace

SpriteDiskCache::SpriteDiskCache(std::string folder, uint64_t program) : folder_(std::move(folder)) {
  // Each stamp seeds the next, so a change in the program or either font alters the final value.
  stamp_ = program ? program : FileStamp("/proc/self/exe", 1);
  stamp_ = FileStamp(Assets::Path(Fonts::kTextFont), stamp_);
  stamp_ = FileStamp(Assets::Path(Fonts::kEmojiFont), stamp_);
}

std::string SpriteDiskCache::Prefix(std::string_view name, int width, int height) const {
  std::string file(name);
  for (char& c : file)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  // The closing dash ends the height: "launch/bg" at 54 x 96 gives "launch_bg-54x96-", which does
  // not match the files of 54 x 960.
  return file + "-" + std::to_string(width) + "x" + std::to_string(height) + "-";
}

uint64_t SpriteDiskCache::Key(std::string_view name, int width, int height) const {
  const uint64_t parts[] = {stamp_, SpriteCatalog::Inst().ContentStamp(), static_cast<uint64_t>(width),
                            static_cast<uint64_t>(height)};
  return Hash64(name, Hash64(parts, sizeof parts));
}

std::string SpriteDiskCache::FileOf(std::string_view name, int width, int height) const {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Key(name, width, height)));
  return folder_ + "/" + Prefix(name, width, height) + hex + ".pic";
}

SDL_Surface* SpriteDiskCache::Load(std::string_view name, int width, int height) const {
  if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
  const std::string path = FileOf(name, width, height);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  Header h{};
  SDL_Surface* s = nullptr;
  const bool headerOk = std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, kMagic, 8) == 0 &&
                        h.width == static_cast<uint32_t>(width) && h.height == static_cast<uint32_t>(height) &&
                        h.key == Key(name, width, height);
  if (headerOk) s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s != nullptr;
  for (int y = 0; ok && y < height; ++y)
    ok = std::fread(static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch, 4,
                    static_cast<size_t>(width), f) == static_cast<size_t>(width);
  // Bytes left after the last row also count as damage; the checksum is only computed once every
  // row was read.
  ok = ok && std::fgetc(f) == EOF && Pixels(s) == h.checksum;
  std::fclose(f);
  if (ok) return s;
  if (s) SDL_FreeSurface(s);
  std::error_code ec;
  fs::remove(path, ec);  // damaged or from another format: made again and stored anew
  return nullptr;
}

void SpriteDiskCache::Store(std::string_view name, int width, int height, SDL_Surface* surface) const {
  if (folder_.empty() || !surface || surface->w != width || surface->h != height ||
      surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string prefix = Prefix(name, width, height), path = FileOf(name, width, height);
  // These pictures have another key, so Load would no longer find them. Part files left by an
  // interrupted write start with the same prefix and go too.
  for (const auto& e : fs::directory_iterator(folder_, ec))
    if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path() != path) fs::remove(e.path(), ec);
  Header h{};
  std::memcpy(h.magic, kMagic, 8);
  h.width = static_cast<uint32_t>(width);
  h.height = static_cast<uint32_t>(height);
  h.key = Key(name, width, height);
  h.checksum = Pixels(surface);
  // Written aside and renamed over: a start never reads half a picture.
  const std::string part = path + ".part" + std::to_string(getpid());
  FILE* f = std::fopen(part.c_str(), "wb");
  bool ok = f && std::fwrite(&h, sizeof h, 1, f) == 1;
  for (int y = 0; ok && y < height; ++y)
    ok = std::fwrite(static_cast<const unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, 4,
                     static_cast<size_t>(width), f) == static_cast<size_t>(width);
  // The file is closed even after a failed write, and the close itself must succeed, as buffered
  // bytes may only reach the disk then.
  if (f) ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) {
    fs::remove(part, ec);
    if (!reported_) Log::Info("sprite pictures cannot be kept in " + folder_ + ": each start rasterises them");
    reported_ = true;
  }
}

}  // namespace eng
