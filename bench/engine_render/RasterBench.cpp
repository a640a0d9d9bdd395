// Sprite recipes composed into pixels and converted to the 8-bit surface a texture is made of:
// the launch window's full-screen background and its title, which the first frame of the game
// waits for, at the sizes a 540 x 960 window draws.
//   bench_engine_raster --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"

namespace {

void BM_RasterizeSprite(benchmark::State& state, const char* name, int w, int h) {
  const eng::SpriteRecipe* recipe = eng::SpriteCatalog::Inst().Find(name);
  if (!recipe) {
    state.SkipWithError("the sprite is not in the catalogue");
    return;
  }
  const eng::SpriteRasterizer raster(eng::SpriteCatalog::Inst());
  for (auto _ : state) {
    const eng::Bitmap b = raster.Rasterize(*recipe, w, h);
    SDL_Surface* s = b.ToSurface();
    benchmark::DoNotOptimize(s);
    SDL_FreeSurface(s);
  }
}
BENCHMARK_CAPTURE(BM_RasterizeSprite, LaunchBackground, "launch/bg", 540, 960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasterizeSprite, LaunchTitle, "launch/title", 360, 280)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
