/*
 * Play points a free channel at the caller's bytes, and Mix adds them into the device buffer piece
 * by piece. While a channel plays, its position `at` stays below `bytes`: Mix rewinds or stops it
 * the moment the end is reached, so the next buffer has something to read.
 */
#include "engine/audio/ChannelMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

// A negative count gives no channels, so every Play returns -1. frameBytes_ is at least 1 because
// Play takes a remainder by it; a 16-bit format gives 2.
ChannelMixer::ChannelMixer(int channels, uint16_t format)
    : channels_(static_cast<size_t>(std::max(channels, 0))),
      format_(format),
      frameBytes_(std::max<uint32_t>(SDL_AUDIO_BITSIZE(format) / 8, 1)) {}

int ChannelMixer::Play(const uint8_t* data, uint32_t bytes, bool loop, int volume) {
  bytes -= bytes % frameBytes_;  // whole samples only
  if (!data || bytes == 0) return -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (c.playing) continue;
    c = Channel{data, bytes, 0, loop, true, std::clamp(volume, 0, kMaxVolume)};
    return static_cast<int>(i);
  }
  return -1;
}

void ChannelMixer::Halt(int channel) {
  if (channel == -1) {
    for (Channel& c : channels_) c.playing = false;
  } else if (Valid(channel)) {
    channels_[static_cast<size_t>(channel)].playing = false;
  }
}

bool ChannelMixer::Playing(int channel) const {
  return Valid(channel) && channels_[static_cast<size_t>(channel)].playing;
}

const uint8_t* ChannelMixer::Clip(int channel) const {
  return Playing(channel) ? channels_[static_cast<size_t>(channel)].data : nullptr;
}

void ChannelMixer::SetVolume(int channel, int volume) {
  if (Valid(channel)) channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

void ChannelMixer::Mix(uint8_t* stream, int len) {
  if (!stream || len <= 0) return;
  const uint32_t total = static_cast<uint32_t>(len);
  std::memset(stream, 0, total);  // silence of the signed formats the game opens
  for (Channel& c : channels_) {
    uint32_t filled = 0;
    // A short loop goes round several times per buffer: 300 bytes fill 1000 as 300, 300, 300 and
    // 100, leaving `at` at 100.
    while (c.playing && filled < total) {
      const uint32_t n = std::min(c.bytes - c.at, total - filled);
      SDL_MixAudioFormat(stream + filled, c.data + c.at, format_, n, c.volume);
      c.at += n;
      filled += n;
      if (c.at >= c.bytes) {
        if (c.loop)
          c.at = 0;
        else
          c.playing = false;
      }
    }
  }
}

}  // namespace eng
