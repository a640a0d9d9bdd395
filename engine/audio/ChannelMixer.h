#pragma once
// The channels the game's clips play on, mixed into the sound device's buffer. A channel plays
// one clip, once or looping, at its own volume (0..kMaxVolume); each buffer starts silent and
// every playing channel, in channel order, is added to it by SDL_MixAudioFormat (which scales by
// the volume and clips at full scale). A play takes the first free channel. The clip's bytes
// belong to the caller and must outlive its play.
//
// Not locked: the owner of the device serialises calls with its audio callback.
#include <cstdint>
#include <vector>

namespace eng {

class ChannelMixer {
 public:
  static constexpr int kMaxVolume = 128;

  // `format`: the SDL audio format of both the clips and the buffers (AUDIO_S16SYS...).
  ChannelMixer(int channels, uint16_t format);

  // The channel now playing `data`, or -1 when every channel is busy (nothing plays then).
  int Play(const uint8_t* data, uint32_t bytes, bool loop, int volume);
  // Stops one channel, or every channel for -1.
  void Halt(int channel);
  bool Playing(int channel) const;
  // What the channel plays (null when it plays nothing).
  const uint8_t* Clip(int channel) const;
  void SetVolume(int channel, int volume);
  int Channels() const { return static_cast<int>(channels_.size()); }

  // Fills `len` bytes of `stream` with the mix and moves the channels on by as much.
  void Mix(uint8_t* stream, int len);

 private:
  struct Channel {
    const uint8_t* data = nullptr;
    uint32_t bytes = 0, at = 0;
    bool loop = false, playing = false;
    int volume = kMaxVolume;
  };
  bool Valid(int channel) const { return channel >= 0 && channel < Channels(); }

  std::vector<Channel> channels_;
  uint16_t format_;
  uint32_t frameBytes_;
};

}  // namespace eng
