// The channel mixer: what the sound device hears is each buffer's sum of the playing channels,
// scaled by their volumes and clipped at full scale; clips end or loop within a buffer, and a
// play takes the first free channel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/ChannelMixer.h"

namespace {

using Samples = std::vector<int16_t>;

// A view and not a copy: the vector has to stay alive and keep its size for as long as the pointer
// is in use.
const uint8_t* Bytes(const Samples& s) { return reinterpret_cast<const uint8_t*>(s.data()); }
// The mixer counts in bytes, so six samples are 12.
uint32_t Size(const Samples& s) { return static_cast<uint32_t>(s.size() * sizeof(int16_t)); }

Samples MixOf(eng::ChannelMixer& m, size_t count) {
  Samples out(count, 1234);  // not silent: the mix must overwrite it
  m.Mix(reinterpret_cast<uint8_t*>(out.data()), static_cast<int>(out.size() * sizeof(int16_t)));
  return out;
}

TEST(ChannelMixer, TheMixIsTheVolumeScaledSumClippedAtFullScale) {
  // The samples cover plain sums, both clipping limits and a zero. At full volume (128), 30000 +
  // 10000 is cut to 32767; at 64 the first clip is halved, so 15000 + 10000 = 25000 fits.
  const Samples a = {1000, -2000, 30000, -30000, 0, 64};
  const Samples b = {500, 500, 10000, -10000, 7, 64};
  const struct {
    int volumeA, volumeB;
    Samples expected;
  } cases[] = {
      {128, 128, {1500, -1500, 32767, -32768, 7, 128}},
      {64, 128, {1000, -500, 25000, -25000, 7, 96}},
      {128, 0, {1000, -2000, 30000, -30000, 0, 64}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volumeA << "/" << c.volumeB);
    eng::ChannelMixer m(4, AUDIO_S16SYS);
    ASSERT_EQ(m.Play(Bytes(a), Size(a), false, c.volumeA), 0);
    ASSERT_EQ(m.Play(Bytes(b), Size(b), false, c.volumeB), 1);
    EXPECT_EQ(MixOf(m, a.size()), c.expected);
    // Both clips are exactly as long as the buffer, so a channel is free as soon as its last
    // sample is mixed, not one buffer later.
    EXPECT_FALSE(m.Playing(0));
    EXPECT_FALSE(m.Playing(1));
  }
}

// The same as SDL's own mixing, sample for sample, on a long stretch of two voices.
TEST(ChannelMixer, ItMixesAsSdlMixesOneSourceAfterTheOther) {
  Samples a(3000), b(3000);
  for (size_t i = 0; i < a.size(); ++i) {
    // The multiplier scatters the samples over the 16-bit range: i = 0 gives -32768 and i = 1
    // gives 7919 - 32768 = -24849. The subtraction may wrap in size_t, and the cast brings it back
    // to the signed value.
    a[i] = static_cast<int16_t>((i * 7919) % 65536 - 32768);
    b[i] = static_cast<int16_t>((i * 104729) % 65536 - 32768);
  }
  eng::ChannelMixer m(2, AUDIO_S16SYS);
  m.Play(Bytes(a), Size(a), false, 100);
  m.Play(Bytes(b), Size(b), false, 37);
  // Has to begin as silence, because SDL_MixAudioFormat adds its source to what the buffer already
  // holds.
  Samples expected(a.size(), 0);
  SDL_MixAudioFormat(reinterpret_cast<uint8_t*>(expected.data()), Bytes(a), AUDIO_S16SYS, Size(a), 100);
  SDL_MixAudioFormat(reinterpret_cast<uint8_t*>(expected.data()), Bytes(b), AUDIO_S16SYS, Size(b), 37);
  EXPECT_EQ(MixOf(m, a.size()), expected);
}

TEST(ChannelMixer, ClipsEndOrLoopWithinABufferAndGoOnInTheNext) {
  const Samples clip = {100, 200, 300};
  eng::ChannelMixer m(2, AUDIO_S16SYS);
  ASSERT_EQ(m.Play(Bytes(clip), Size(clip), true, 128), 0);
  // Four samples from a clip of three: the fourth is the first again, so the next buffer begins at
  // 200.
  EXPECT_EQ(MixOf(m, 4), (Samples{100, 200, 300, 100}));
  EXPECT_EQ(MixOf(m, 4), (Samples{200, 300, 100, 200})) << "the next buffer goes on where this one stopped";
  EXPECT_TRUE(m.Playing(0));
  m.Halt(0);
  EXPECT_EQ(MixOf(m, 3), (Samples{0, 0, 0}));

  // Halt has freed channel 0, so the play that does not loop gets it again.
  ASSERT_EQ(m.Play(Bytes(clip), Size(clip), false, 128), 0);
  EXPECT_EQ(MixOf(m, 2), (Samples{100, 200}));
  EXPECT_TRUE(m.Playing(0));
  EXPECT_EQ(MixOf(m, 3), (Samples{300, 0, 0})) << "a clip that ends leaves silence";
  EXPECT_FALSE(m.Playing(0));
  // A finished clip is let go of by itself, without a call to Halt.
  EXPECT_EQ(m.Clip(0), nullptr);
}

TEST(ChannelMixer, APlayTakesTheFirstFreeChannelOrNoneWhenAllPlay) {
  const Samples clip = {1, 2, 3, 4};
  eng::ChannelMixer m(3, AUDIO_S16SYS);
  EXPECT_EQ(m.Play(Bytes(clip), Size(clip), true, 128), 0);
  EXPECT_EQ(m.Play(Bytes(clip), Size(clip), true, 128), 1);
  EXPECT_EQ(m.Play(Bytes(clip), Size(clip), true, 128), 2);
  EXPECT_EQ(m.Play(Bytes(clip), Size(clip), true, 128), -1) << "every channel busy";
  m.Halt(1);
  EXPECT_EQ(m.Play(Bytes(clip), Size(clip), false, 128), 1);
  EXPECT_EQ(m.Clip(1), Bytes(clip));
  m.SetVolume(1, 64);
  // The looping channels 0 and 2 play the same clip at full volume and would add to the sum, so
  // they stop first. Channel 1 alone then gives 1 * 64 / 128, cut to 0, and 2 * 64 / 128 = 1.
  m.Halt(0);
  m.Halt(2);
  EXPECT_EQ(MixOf(m, 2), (Samples{0, 1})) << "the volume set after the play";
  // -1 halts all channels at once. It also makes the two refusals below count: with free channels,
  // -1 can only come from the clip itself.
  m.Halt(-1);
  for (int ch = 0; ch < 3; ++ch) EXPECT_FALSE(m.Playing(ch));
  EXPECT_EQ(m.Play(nullptr, 8, false, 128), -1);
  EXPECT_EQ(m.Play(Bytes(clip), 1, false, 128), -1) << "less than one sample";
}

}  // namespace
