#pragma once
// Renders a sound recipe to 16-bit mono samples.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipes.h"

namespace eng {

class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  // A clip is as long as its last part; a loop (loopSeconds > 0) exactly that long, with the
  // tails of late notes wrapped round to its start so that it repeats without a seam.
  static std::vector<int16_t> Render(const SoundClipRecipe& clip, int sampleRate = kSampleRate,
                                     double loopSeconds = 0);
  // Length of the clip (its last part's end) in seconds.
  static double Length(const SoundClipRecipe& clip);
  // The number of samples Render makes, without rendering.
  static size_t SampleCount(const SoundClipRecipe& clip, int sampleRate = kSampleRate,
                            double loopSeconds = 0);
  // A RIFF/WAVE image of the samples (what the mixer loads).
  static std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);
};

}  // namespace eng
