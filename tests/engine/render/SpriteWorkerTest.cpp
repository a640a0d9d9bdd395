// The sprite worker: pictures made on its thread are the ones the main thread makes, each is
// handed out once (taken when finished, or claimed when needed now), and a new scale drops
// what was asked for the old one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/SpriteWorker.h"

namespace {

// Every kind of layer a worker has to draw: glyphs with its own fonts, nested recipes (whole,
// turned, mirrored, see-through), a name nobody defined (the placeholder).
constexpr const char* kRecipes = R"({"sprites": {
  "w/inner": {"size": [60, 40], "layers": [
    {"shape": "roundrect", "fill": ["#F7B538", "#C8323C"], "radius": 8, "outline": "#3B2A22"},
    {"shape": "star", "rect": [20, 5, 20, 20], "fill": "#FFFFFF", "rotation": 15}]},
  "w/room": {"size": [640, 420], "layers": [
    {"sprite": "w/inner"},
    {"shape": "ring", "rect": [40, 40, 200, 200], "fill": "#3E9E8F", "thickness": 20, "sweep": 270,
     "shadow": true},
    {"sprite": "w/inner", "rect": [300, 100, 120, 80], "rotation": 30, "opacity": 0.6},
    {"sprite": "w/inner", "rect": [450, 200, 120, 80], "flipX": true},
    {"emoji": "🍜", "rect": [100, 260, 120, 120]},
    {"text": "¥", "rect": [260, 260, 120, 120], "color": "#3B2A22", "bold": true},
    {"sprite": "w/nobody", "rect": [520, 20, 80, 80]}]},
  "w/glyphs": {"size": 128, "layers": [{"emoji": "👩‍🍳", "gray": true}, {"text": "VIP", "inset": 40}]}
}})";

class SpriteWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> problems;
    catalog_.LoadText(kRecipes, "test", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }

  eng::SpriteRecipeSet Gathered(const char* name) const {
    eng::SpriteRecipeSet set;
    catalog_.Gather(name, set);
    return set;
  }
  // What the main thread makes of the recipe.
  SDL_Surface* Direct(const char* name, int w, int h) const {
    return eng::SpriteRasterizer(catalog_).Rasterize(*catalog_.Find(name), w, h).ToSurface();
  }
  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
      if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                      static_cast<const uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
        return false;
    return true;
  }
  // Everything the worker finishes within a generous time, until `count` pictures came.
  static std::vector<eng::SpriteWorker::Result> Wait(eng::SpriteWorker& worker, size_t count) {
    std::vector<eng::SpriteWorker::Result> all;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (all.size() < count && std::chrono::steady_clock::now() < until) {
      for (eng::SpriteWorker::Result& r : worker.TakeFinished()) all.push_back(r);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return all;
  }

  eng::SpriteCatalog catalog_;
};

// The worker makes big pictures band by band (RasterizeSurface); Direct composes them whole.
TEST_F(SpriteWorkerTest, ItsPicturesAreTheMainThreadsPixelForPixel) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"w/room", 1080, 709}, {"w/room", 1079, 1801}, {"w/room", 333, 219}, {"w/glyphs", 200, 200},
                        {"w/glyphs", 700, 700}, {"w/inner", 7, 5}};
  eng::SpriteWorker worker;
  for (const Case& c : cases)
    worker.Submit(std::string(c.name) + "|" + std::to_string(c.w), 3, Gathered(c.name), c.name, c.w, c.h);
  std::vector<eng::SpriteWorker::Result> done = Wait(worker, std::size(cases));
  ASSERT_EQ(done.size(), std::size(cases));
  for (size_t i = 0; i < done.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(done[i].key, std::string(c.name) + "|" + std::to_string(c.w)) << "in the order asked";
    EXPECT_EQ(done[i].generation, 3u);
    SDL_Surface* direct = Direct(c.name, c.w, c.h);
    EXPECT_TRUE(SamePixels(done[i].surface, direct)) << c.name << " at " << c.w << "x" << c.h;
    SDL_FreeSurface(direct);
    SDL_FreeSurface(done[i].surface);
  }
  EXPECT_EQ(worker.MadeByThread(), static_cast<int64_t>(std::size(cases)));
  EXPECT_EQ(worker.Outstanding(), 0u);
}

// A picture needed now is never missing: claimed while queued it is made on the spot, while
// in hand it is waited for, once finished it is handed over; and then it is not handed out again.
TEST_F(SpriteWorkerTest, AClaimedPictureIsCompleteAndHandedOutOnce) {
  eng::SpriteWorker worker;
  const int kJobs = 6;
  for (int i = 0; i < kJobs; ++i)
    worker.Submit("room" + std::to_string(i), 0, Gathered("w/room"), "w/room", 900 + i, 600);
  // The last is still queued behind the others; the first is in hand or finished by now.
  for (const int i : {kJobs - 1, 0}) {
    SDL_Surface* claimed = worker.Claim("room" + std::to_string(i));
    ASSERT_NE(claimed, nullptr) << i;
    SDL_Surface* direct = Direct("w/room", 900 + i, 600);
    EXPECT_TRUE(SamePixels(claimed, direct)) << i;
    SDL_FreeSurface(direct);
    SDL_FreeSurface(claimed);
  }
  EXPECT_EQ(worker.Claim("nobody asked"), nullptr);
  std::vector<eng::SpriteWorker::Result> rest = Wait(worker, kJobs - 2);
  EXPECT_EQ(rest.size(), static_cast<size_t>(kJobs - 2));
  for (eng::SpriteWorker::Result& r : rest) {
    EXPECT_NE(r.key, "room0");
    EXPECT_NE(r.key, "room" + std::to_string(kJobs - 1));
    SDL_FreeSurface(r.surface);
  }
  EXPECT_EQ(worker.Outstanding(), 0u);
  EXPECT_LE(worker.MadeByThread(), kJobs - 1) << "the claimed queued job was made by the caller";
}

TEST_F(SpriteWorkerTest, CancelDropsWhatWasAskedAndTheWorkerGoesOn) {
  eng::SpriteWorker worker;
  for (int i = 0; i < 5; ++i) worker.Submit("old" + std::to_string(i), 1, Gathered("w/room"), "w/room", 800, 500);
  worker.Cancel();
  worker.Submit("new", 2, Gathered("w/inner"), "w/inner", 60, 40);
  std::vector<eng::SpriteWorker::Result> done = Wait(worker, 1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (worker.Outstanding() > 0 && std::chrono::steady_clock::now() < until)
    for (eng::SpriteWorker::Result& r : worker.TakeFinished()) done.push_back(r);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].key, "new");
  SDL_FreeSurface(done[0].surface);
  EXPECT_LE(worker.MadeByThread(), 2) << "at most the old job in hand was finished, and dropped";
}

}  // namespace
