#pragma once
// Rasterises sprites on a thread of its own, so a picture made ahead of need (a room waiting
// behind the launch bar) costs the main thread only its upload. A job carries copies of the
// recipes it draws (SpriteCatalog::Gather) and the thread draws glyphs with fonts of its own:
// it shares nothing with the main thread but the queues below, under one mutex. A job's
// picture is the one SpriteRasterizer makes on the main thread, pixel for pixel.
//
//   worker.Submit(key, generation, std::move(recipes), name, w, h);
//   for (SpriteWorker::Result& r : worker.TakeFinished()) ...   // each frame: upload, free
//   SDL_Surface* s = worker.Claim(key);   // needed now: finished here or waited for
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/SpriteRecipe.h"

struct SDL_Surface;

namespace eng {

class Fonts;

class SpriteWorker {
 public:
  struct Result {
    std::string key;
    uint32_t generation = 0;
    SDL_Surface* surface = nullptr;  // the receiver frees it; null when out of memory
  };

  SpriteWorker();
  // Drops the queued jobs, waits for the one in hand and frees every picture nobody took.
  ~SpriteWorker();
  SpriteWorker(const SpriteWorker&) = delete;
  SpriteWorker& operator=(const SpriteWorker&) = delete;

  // Queues the recipe `name` of `recipes` at w x h pixels, under `key`.
  void Submit(std::string key, uint32_t generation, SpriteRecipeSet recipes, std::string name, int width,
              int height);
  // The pictures finished since the last call, in the order they were asked for.
  std::vector<Result> TakeFinished();
  // The picture of `key`, needed now: a finished one is handed over, a queued job is taken
  // back and rasterised on the calling thread (with the game's fonts), the job in hand is
  // waited for. Null when no job has that key (or out of memory).
  SDL_Surface* Claim(const std::string& key);
  // Drops the queued jobs and the finished pictures (a new scale makes them useless); the job
  // in hand is dropped when it ends.
  void Cancel();
  // Jobs queued, in hand or finished and not yet taken.
  size_t Outstanding() const;
  // Pictures the thread has made (tests: which thread did the work).
  int64_t MadeByThread() const;

 private:
  struct Job {
    std::string key;
    uint32_t generation = 0;
    SpriteRecipeSet recipes;
    std::string name;
    int width = 0, height = 0;
  };
  static SDL_Surface* Make(const Job& job, Fonts* fonts);
  void Run();

  mutable std::mutex m_;
  std::condition_variable wake_;  // a job queued, or stopping
  std::condition_variable done_;  // the job in hand ended
  std::deque<Job> queue_;
  std::string inHand_;  // key of the job being made ("" none)
  bool dropInHand_ = false;
  std::vector<Result> finished_;
  bool stop_ = false;
  int64_t made_ = 0;
  std::thread thread_;  // last: started once everything above exists
};

}  // namespace eng
