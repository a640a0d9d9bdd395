// Art kept on disk from one start to the next: the next start's first frame reads it back and
// shows the very same pixels; a changed recipe, program or size is made again; a damaged file
// is dropped, never shown.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteDiskCache.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/widgets/FirstFrame.h"
#include "engine/widgets/Image.h"
#include "tests/engine/render/RenderRig.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A picture with gradients, soft shapes and an emoji glyph: what launch art is made of.
std::string ArtText(const char* fill) {
  return std::string(R"({"sprites": {"test/launch": {"size": [108, 192], "layers": [
    {"shape": "rect", "fill": [")") + fill + R"(", "#FFE0A0"]},
    {"shape": "circle", "rect": [-30, -20, 90, 90], "fill": "#FFFFFF", "opacity": 0.18},
    {"emoji": "🍲", "rect": [20, 60, 60, 60]}]}}})";
}

void LoadArt(const char* fill) { rig::LoadArt(ArtText(fill)); }

int FilesIn(const std::string& dir) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) n += e.is_regular_file();
  return n;
}

struct Start {
  rig::Frame frame;
  int64_t rasterised = 0, fromDisk = 0;
};

// One start of a game whose first frame shows the art full-screen.
Start StartWith(const std::string& folder) {
  rig::RenderRig rig;
  eng::FirstFrame::Of(rig.engine).KeepArtIn(folder);
  eng::Node* n = rig.Canvas()->CreateChild("Art");
  n->SetSizeDelta({1080, 1920});
  n->AddComponent<eng::Image>()->SetSprite("test/launch");
  Start s;
  s.frame = rig.Step();
  s.rasterised = rig.Context().Stats().spriteRasterizations;
  s.fromDisk = rig.Context().Stats().spritesFromDisk;
  return s;
}

class SpriteDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadArt("#FF8040"); }
  void TearDown() override { eng::SpriteCatalog::Reset(); }
  TempDir dir;
};

TEST_F(SpriteDiskCacheTest, TheNextStartReadsTheFirstFramesArtBackPixelForPixel) {
  const std::string folder = dir / "cache/art";
  const Start first = StartWith(folder);
  EXPECT_EQ(first.rasterised, 1);
  EXPECT_EQ(first.fromDisk, 0);
  EXPECT_EQ(FilesIn(folder), 1);

  const Start second = StartWith(folder);
  EXPECT_EQ(second.rasterised, 0);
  EXPECT_EQ(second.fromDisk, 1);
  EXPECT_EQ(second.frame.px, first.frame.px);

  // A changed recipe is drawn anew, shows the change, and replaces the old picture.
  LoadArt("#2040FF");
  const Start changed = StartWith(folder);
  EXPECT_EQ(changed.rasterised, 1);
  EXPECT_NE(changed.frame.px, first.frame.px);
  EXPECT_EQ(FilesIn(folder), 1) << "one picture per sprite and size";
  const Start again = StartWith(folder);
  EXPECT_EQ(again.fromDisk, 1);
  EXPECT_EQ(again.frame.px, changed.frame.px);

  // Without a folder nothing is kept or read.
  const Start none = StartWith("");
  EXPECT_EQ(none.rasterised, 1);
  EXPECT_EQ(none.frame.px, changed.frame.px);
}

// Only the first frame keeps or reads art: what later frames rasterise stays in memory.
TEST_F(SpriteDiskCacheTest, LaterFramesKeepNothing) {
  const std::string folder = dir / "art";
  rig::RenderRig rig;
  eng::FirstFrame::Of(rig.engine).KeepArtIn(folder);
  rig.Step();
  eng::Node* n = rig.Canvas()->CreateChild("Art");
  n->SetSizeDelta({400, 400});
  n->AddComponent<eng::Image>()->SetSprite("test/launch");
  rig.Step();
  EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 1);
  EXPECT_EQ(FilesIn(folder), 0);
}

TEST_F(SpriteDiskCacheTest, APictureIsFoundOnlyUnderItsOwnKeyAndADamagedOneIsDropped) {
  const std::string folder = dir / "art";
  const auto* recipe = eng::SpriteCatalog::Inst().Find("test/launch");
  ASSERT_TRUE(recipe);
  SDL_Surface* made = eng::SpriteRasterizer(eng::SpriteCatalog::Inst()).RasterizeSurface(*recipe, 108, 192);
  ASSERT_TRUE(made);
  const eng::SpriteDiskCache cache(folder, 7);
  cache.Store("test/launch", 108, 192, made);
  const std::string file = cache.FileOf("test/launch", 108, 192);
  ASSERT_TRUE(fs::is_regular_file(file));
  {
    SDL_Surface* back = cache.Load("test/launch", 108, 192);
    ASSERT_TRUE(back);
    for (int y = 0; y < made->h; ++y)
      ASSERT_EQ(0, std::memcmp(static_cast<char*>(back->pixels) + y * back->pitch,
                               static_cast<char*>(made->pixels) + y * made->pitch, made->w * 4));
    SDL_FreeSurface(back);
  }
  EXPECT_EQ(eng::SpriteDiskCache(folder, 8).Load("test/launch", 108, 192), nullptr) << "another program";
  EXPECT_EQ(cache.Load("test/launch", 108, 191), nullptr) << "another size";
  EXPECT_EQ(cache.Load("test/other", 108, 192), nullptr) << "another sprite";

  const std::string good = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const struct {
    const char* what;
    std::string bytes;
  } damaged[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 100)},
      {"one pixel changed", [&] { std::string b = good; b[b.size() / 2] ^= 0x40; return b; }()},
      {"bytes added", good + "x"},
      {"not a picture", std::string(good.size(), 'z')},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
    EXPECT_EQ(cache.Load("test/launch", 108, 192), nullptr);
    EXPECT_FALSE(fs::exists(file)) << "dropped, so the next start makes it again";
  }

  // A folder that cannot be made: nothing is kept, one line says so, and nothing breaks.
  std::ofstream(dir / "blocked") << "a file where the folder would go";
  eng::LogCapture log;
  const eng::SpriteDiskCache blocked(dir / "blocked/art", 7);
  blocked.Store("test/launch", 108, 192, made);
  blocked.Store("test/launch", 108, 192, made);
  EXPECT_EQ(blocked.Load("test/launch", 108, 192), nullptr);
  EXPECT_EQ(log.Entries().size(), 1u);
  SDL_FreeSurface(made);
}

}  // namespace
