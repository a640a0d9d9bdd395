/*
 * Render adds each repeat of each part into one float buffer, then applies the clip's gain, scales
 * down a too-loud result and converts to 16 bits. A sample passes from the phase through Shape,
 * the low-pass and the envelope of Level. All noise parts draw from one generator seeded by the
 * clip's name, so reordering them changes their samples.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace eng {

namespace {

// Phase is a fraction of a cycle in 0..1. The triangle runs from -1 at 0 up to 1 at 0.5 and back.
double Shape(Wave w, double phase, double duty, Random& noise) {
  switch (w) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Square:
      return phase < duty ? 1.0 : -1.0;
    case Wave::Saw:
      return 2.0 * phase - 1.0;
    case Wave::Noise:
      return noise.NextDouble() * 2.0 - 1.0;
  }
  return 0;
}

// The release multiplies whatever level the earlier stages give, so a part shorter than its
// release is fading from its start. With length 0.1 and release 0.05, t = 0.075 leaves 0.025 s and
// halves the level.
double Level(const Envelope& e, double t, double length) {
  double level = 1.0;
  if (e.attack > 0 && t < e.attack)
    level = t / e.attack;
  else if (e.decay > 0 && t < e.attack + e.decay)
    level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  else
    level = e.sustain;
  const double left = length - t;
  if (e.release > 0 && left < e.release) level *= std::max(0.0, left / e.release);
  return level;
}

uint64_t NameSeed(const std::string& name) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a: the same noise on every run
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return h;
}

}  // namespace

// Three repeats 0.2 s apart, each 0.1 s long from 0, end at 2 * 0.2 + 0.1 = 0.5 s.
double SoundSynth::Length(const SoundClipRecipe& clip) {
  double end = 0;
  for (const SoundPart& p : clip.parts) end = std::max(end, p.start + (p.repeat - 1) * p.every + p.length);
  return end;
}

size_t SoundSynth::SampleCount(const SoundClipRecipe& clip, int sampleRate, double loopSeconds) {
  const double seconds = loopSeconds > 0 ? loopSeconds : Length(clip);
  return static_cast<size_t>(std::llround(seconds * sampleRate));
}

std::vector<int16_t> SoundSynth::Render(const SoundClipRecipe& clip, int sampleRate, double loopSeconds) {
  const size_t total = SampleCount(clip, sampleRate, loopSeconds);
  std::vector<float> mix(total, 0.0f);
  if (total == 0) return {};
  Random noise(NameSeed(clip.name));
  const double dt = 1.0 / sampleRate;
  for (const SoundPart& p : clip.parts) {
    const size_t count = static_cast<size_t>(p.length * sampleRate);
    const double ratio = p.to / p.from;
    for (int k = 0; k < p.repeat; ++k) {
      const double begin = p.start + k * p.every;
      size_t index = static_cast<size_t>(std::llround(begin * sampleRate));
      double phase = 0, filtered = 0;
      for (size_t i = 0; i < count; ++i, ++index) {
        if (index >= total) {
          if (loopSeconds <= 0) break;
          index -= total;  // a loop wraps its tail round
        }
        const double t = i * dt;
        // Equal times give equal pitch ratios: from 440 to 880 Hz, the midpoint is about 622 Hz,
        // not 660.
        double hz = p.from == p.to ? p.from : p.from * std::pow(ratio, t / p.length);
        if (p.vibratoHz > 0)
          hz *= std::pow(2.0, p.vibratoDepth / 12.0 * std::sin(2 * std::numbers::pi * p.vibratoHz * t));
        // Phase is accumulated step by step because the pitch may change; computing it as hz * t
        // would make the wave jump.
        phase += hz * dt;
        phase -= std::floor(phase);
        const double raw = Shape(p.wave, phase, p.duty, noise);
        filtered += p.lowpass * (raw - filtered);  // one-pole low-pass; 1 passes everything
        mix[index] += static_cast<float>(filtered * p.gain * Level(p.env, t, p.length));
      }
    }
  }
  float peak = 0;
  for (float& s : mix) {
    s *= static_cast<float>(clip.gain);
    peak = std::max(peak, std::fabs(s));
  }
  // One factor for the whole clip keeps its balance: a peak of 1.9 halves everything, while a
  // quiet clip is not raised.
  const float scale = peak > 0.95f ? 0.95f / peak : 1.0f;  // never clip
  std::vector<int16_t> out(total);
  for (size_t i = 0; i < total; ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale * 32767.0f));
  return out;
}

std::vector<uint8_t> SoundSynth::ToWav(const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> w;
  auto u32 = [&w](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&w](uint16_t v) {
    w.push_back(static_cast<uint8_t>(v));
    w.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&w](const char* t) { w.insert(w.end(), t, t + 4); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte start: 100 samples make 200 data bytes, 236 here and
  // 244 in all.
  u32(36 + bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sampleRate));
  u32(static_cast<uint32_t>(sampleRate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return w;
}

}  // namespace eng
