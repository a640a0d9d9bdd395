/*
 * Turns queued sprite jobs into SDL surfaces on one background thread, and lets a caller take a
 * job back or wait for it. A job moves from queue_ to the in-hand key to finished_, each move made
 * under m_, while the rasterising itself runs with the mutex released. Both the thread and Claim
 * draw through Make, differing only in the fonts they pass.
 */
#include "engine/render/SpriteWorker.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Fonts.h"
#include "engine/render/SpriteRasterizer.h"

namespace eng {

SpriteWorker::SpriteWorker() : thread_([this] { Run(); }) {}

SpriteWorker::~SpriteWorker() {
  {
    std::lock_guard lock(m_);
    // Set under the mutex so the thread cannot check its wait condition, miss the change and then
    // sleep through the notify.
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
  // The thread has been joined, so finished_ is read here without the lock.
  for (Result& r : finished_)
    if (r.surface) SDL_FreeSurface(r.surface);
}

void SpriteWorker::Submit(std::string key, uint32_t generation, SpriteRecipeSet recipes, std::string name,
                          int width, int height) {
  {
    std::lock_guard lock(m_);
    queue_.push_back(Job{std::move(key), generation, std::move(recipes), std::move(name), width, height});
  }
  wake_.notify_one();
}

std::vector<SpriteWorker::Result> SpriteWorker::TakeFinished() {
  std::lock_guard lock(m_);
  return std::exchange(finished_, {});
}

SDL_Surface* SpriteWorker::Claim(const std::string& key) {
  std::unique_lock lock(m_);
  for (;;) {
    auto done = std::find_if(finished_.begin(), finished_.end(), [&](const Result& r) { return r.key == key; });
    if (done != finished_.end()) {
      SDL_Surface* s = done->surface;
      finished_.erase(done);
      return s;
    }
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != queue_.end()) {
      const Job job = std::move(*queued);
      queue_.erase(queued);
      // The job has left the queue, so no one else can make it; unlocking lets the thread carry on
      // meanwhile.
      lock.unlock();
      return Make(job, nullptr);
    }
    if (inHand_ != key) return nullptr;
    // After waking, the loop searches again: the picture is now in finished_, or the next pass
    // returns null if Cancel dropped it.
    done_.wait(lock, [&] { return inHand_ != key; });
  }
}

void SpriteWorker::Cancel() {
  std::lock_guard lock(m_);
  queue_.clear();
  dropInHand_ = !inHand_.empty();
  for (Result& r : finished_)
    if (r.surface) SDL_FreeSurface(r.surface);
  finished_.clear();
}

size_t SpriteWorker::Outstanding() const {
  std::lock_guard lock(m_);
  return queue_.size() + (inHand_.empty() ? 0 : 1) + finished_.size();
}

int64_t SpriteWorker::MadeByThread() const {
  std::lock_guard lock(m_);
  return made_;
}

SDL_Surface* SpriteWorker::Make(const Job& job, Fonts* fonts) {
  const SpriteRecipe* recipe = job.recipes.Find(job.name);
  if (!recipe) return nullptr;
  return SpriteRasterizer(job.recipes, fonts).RasterizeSurface(*recipe, job.width, job.height);
}

void SpriteWorker::Run() {
  // Fonts of this thread's own (SDL_ttf fonts are not shared between threads), opened while
  // there is work and closed when the queue runs dry: glyphs are rare in big pictures.
  std::unique_ptr<Fonts> fonts;
  std::unique_lock lock(m_);
  for (;;) {
    if (queue_.empty()) {
      if (fonts) {
        lock.unlock();
        fonts.reset();
        lock.lock();
        continue;  // the queue may have filled meanwhile
      }
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    }
    // Tested before front(), because the destructor empties the queue and the wait can end with
    // nothing in it.
    if (stop_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    inHand_ = job.key;
    dropInHand_ = false;
    lock.unlock();
    if (!fonts) {
      fonts = std::make_unique<Fonts>();
      fonts->Silence();
    }
    SDL_Surface* surface = Make(job, fonts.get());
    lock.lock();
    // Counts dropped and null results too, but not jobs that Claim made itself.
    ++made_;
    if (dropInHand_ || stop_) {
      if (surface) SDL_FreeSurface(surface);
    } else {
      finished_.push_back(Result{std::move(job.key), job.generation, surface});
    }
    // Cleared under the same lock as the push above, so a waiting Claim never sees the job in
    // neither place.
    inHand_.clear();
    dropInHand_ = false;
    done_.notify_all();
  }
}

}  // namespace eng
