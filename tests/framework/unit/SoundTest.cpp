// Sounds synthesised from recipes, the shipped recipe files, the output device, and sound by
// name over the game's sound sources.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/interact/Button.h"
#include "framework/sound/BtnSound.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

using eng::SoundSynth;

// Counts sign changes between neighbouring samples, with 0 taken as positive. A tone crosses twice
// per cycle, so 440 Hz over one second gives about 880. An end past the data is cut off, and an
// empty range gives 0.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to && i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return n;
}

int Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  // The sample is widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// Fields not set here, such as gain, start and repeat, keep their defaults, and tests change them
// on the returned clip.
eng::SoundClipRecipe OnePart(eng::Wave wave, double from, double to, double seconds) {
  eng::SoundClipRecipe clip;
  clip.name = "test";
  eng::SoundPart p;
  p.wave = wave;
  p.from = from;
  p.to = to;
  p.length = seconds;
  clip.parts.push_back(p);
  return clip;
}

TEST(SoundSynth, EveryWaveSoundsAtItsPitch) {
  for (eng::Wave w : {eng::Wave::Sine, eng::Wave::Triangle, eng::Wave::Square, eng::Wave::Saw}) {
    SCOPED_TRACE(static_cast<int>(w));
    std::vector<int16_t> s = SoundSynth::Render(OnePart(w, 440, 440, 1.0));
    ASSERT_EQ(s.size(), static_cast<size_t>(SoundSynth::kSampleRate));
    // The few crossings of tolerance allow for the edges of the clip, where a crossing may fall
    // just inside or outside.
    EXPECT_NEAR(ZeroCrossings(s, 0, s.size()), 880, 6);
  }
}

TEST(SoundSynth, AChirpRisesFromItsStartPitchToItsEndPitch) {
  std::vector<int16_t> s = SoundSynth::Render(OnePart(eng::Wave::Sine, 200, 800, 1.0));
  const size_t tenth = s.size() / 10;
  const int first = ZeroCrossings(s, 0, tenth), last = ZeroCrossings(s, s.size() - tenth, s.size());
  // The factor fits a glide by equal ratios: 200 to 800 Hz is 4 times, so each tenth multiplies
  // the pitch by 4^0.1, about 1.15, and the first tenth averages about 1.07 times the start. That
  // gives 2 * 0.1 * 214, about 43 crossings.
  EXPECT_NEAR(first, 2 * 0.1 * 200 * 1.07, 6);  // about 214 Hz on average over the first tenth
  EXPECT_NEAR(last, 2 * 0.1 * 800 * 0.93, 10);  // about 745 Hz over the last
}

TEST(SoundSynth, ALoudMixIsScaledDownInsteadOfClipping) {
  // Four equal square waves in step, each at gain 2, add up far beyond the 16-bit range. The mix
  // is scaled until its peak is 95% of full scale, which is 31129.
  eng::SoundClipRecipe clip = OnePart(eng::Wave::Square, 220, 220, 0.5);
  for (int i = 0; i < 3; ++i) clip.parts.push_back(clip.parts[0]);
  for (auto& p : clip.parts) p.gain = 2.0;
  std::vector<int16_t> s = SoundSynth::Render(clip);
  EXPECT_EQ(Peak(s), static_cast<int>(std::lround(0.95 * 32767)));
}

TEST(SoundSynth, PartsStartWhereTheySayAndRepeat) {
  eng::SoundClipRecipe clip = OnePart(eng::Wave::Sine, 1000, 1000, 0.1);
  clip.parts[0].start = 0.2;
  // Three rounds 0.3 s apart start at 0.2, 0.5 and 0.8 s and last 0.1 s each, so the clip ends at
  // 0.9 s.
  clip.parts[0].repeat = 3;
  clip.parts[0].every = 0.3;
  EXPECT_DOUBLE_EQ(SoundSynth::Length(clip), 0.2 + 0.6 + 0.1);
  std::vector<int16_t> s = SoundSynth::Render(clip);
  const size_t rate = SoundSynth::kSampleRate;
  EXPECT_EQ(Peak({s.begin(), s.begin() + static_cast<long>(rate * 0.19)}), 0);  // silence before the start
  // Lies inside the second round, which sounds from 0.5 to 0.6 s. The margins at both ends keep
  // the check clear of the edges.
  EXPECT_GT(Peak({s.begin() + static_cast<long>(rate * 0.52), s.begin() + static_cast<long>(rate * 0.58)}),
            8000);
  // The gap between the first round, which ends at 0.3 s, and the second, which starts at 0.5 s.
  EXPECT_EQ(Peak({s.begin() + static_cast<long>(rate * 0.31), s.begin() + static_cast<long>(rate * 0.49)}),
            0);
}

TEST(SoundSynth, TheWaveImageHoldsTheSamples) {
  std::vector<int16_t> s = {0, 1000, -1000, 32767};
  std::vector<uint8_t> w = SoundSynth::ToWav(s, 22050);
  // A 44-byte header and then two bytes for each of the four samples.
  ASSERT_EQ(w.size(), 44u + 8u);
  EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 12), "WAVE");
  // The size field is little-endian and four bytes long, but its two low bytes are enough for a
  // value of 8.
  EXPECT_EQ(w[40] | (w[41] << 8), 8);  // data bytes
  // The samples begin at byte 44, so bytes 46 and 47 hold the second one.
  EXPECT_EQ(static_cast<int16_t>(w[46] | (w[47] << 8)), 1000);
}

TEST(SoundRecipes, NotesHaveTheirEqualTemperedPitch) {
  // Each semitone is a factor of 2^(1/12) counted from A4. C#5 lies 4 above, so 440 * 2^(4/12)
  // gives 554.365. The cases also cover a flat, and an octave below zero, where the minus belongs
  // to the number.
  struct Case {
    const char* note;
    double hz;
  } cases[] = {{"A4", 440.0},    {"A5", 880.0},    {"C4", 261.626},
               {"C#5", 554.365}, {"Bb3", 233.082}, {"E-1", 10.301}};
  for (const Case& c : cases) {
    double hz = 0;
    ASSERT_TRUE(eng::SoundRecipes::NoteFrequency(c.note, hz)) << c.note;
    EXPECT_NEAR(hz, c.hz, 0.01) << c.note;
  }
  double hz = 0;
  // A letter outside A to G, a missing octave with and without an accidental, and a digit too
  // many.
  for (const char* bad : {"H4", "A", "C#", "Ab", "A44"})
    EXPECT_FALSE(eng::SoundRecipes::NoteFrequency(bad, hz)) << bad;
}

TEST(SoundRecipes, AFaultyClipIsReportedByNameAndTheOthersLoad) {
  eng::SoundBook book;
  std::vector<std::string> problems;
  eng::SoundRecipes::Parse(R"({
    "clips": {
      "good": {"parts": [{"wave": "sine", "freq": 440}]},
      "typo": {"parts": [{"wave": "sine", "freqq": 440}]},
      "buzz": {"parts": [{"wave": "kazoo"}]},
      "empty": {"parts": []}
    },
    "music": {
      "tune": {"bpm": 120, "tracks": [{"notes": "C4/1 E4/1"}]},
      "sour": {"bpm": 120, "tracks": [{"notes": "C4/1 Q9/1"}]}
    }})",
                           "test.json", book, problems);
  // Only the faulty clips are left out. Their faults are collected in problems, and parsing goes
  // on with the next entry.
  ASSERT_EQ(book.clips.size(), 1u);
  EXPECT_EQ(book.clips[0].name, "good");
  ASSERT_EQ(book.music.size(), 2u);  // notes are read when the loop is arranged
  // Looks at the list through a reference, so it also sees problems added by the later Arrange and
  // Parse calls.
  auto mentions = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("test.json: clip \"typo\": unknown key \"freqq\""));
  EXPECT_TRUE(mentions("clip \"buzz\": \"wave\" must be one of"));
  EXPECT_TRUE(mentions("clip \"empty\""));
  // The name has to be in the book, because the result of the search is dereferenced directly.
  auto music = [&](const char* name) {
    return *std::find_if(book.music.begin(), book.music.end(),
                         [&](const eng::MusicRecipe& m) { return m.name == name; });
  };
  double seconds = 0;
  eng::SoundClipRecipe tune = eng::SoundRecipes::Arrange(music("tune"), seconds, problems);
  // At 120 beats a minute a beat lasts 0.5 s, so two notes of one beat each make 1.0 s.
  EXPECT_DOUBLE_EQ(seconds, 1.0);
  EXPECT_EQ(tune.parts.size(), 2u);
  eng::SoundRecipes::Arrange(music("sour"), seconds, problems);
  // The unknown note only turns up when the loop is arranged, and tracks are numbered from 1 in
  // the message.
  EXPECT_TRUE(mentions("sour: track 1: bad note \"Q9/1\""));

  // Cleared so that the next check can only be met by the broken file.
  problems.clear();
  eng::SoundRecipes::Parse("{not json", "broken.json", book, problems);
  EXPECT_TRUE(mentions("broken.json: not valid JSON"));
}

// ---- the shipped recipes ----

class ShippedSounds : public ::testing::Test {
 protected:
  // Clips, voices and the device are shared by the whole process, so each test starts and ends
  // without them.
  void SetUp() override { eng::Audio::ResetForTests(); }
  void TearDown() override { eng::Audio::ResetForTests(); }
};

TEST_F(ShippedSounds, EverySoundTheGamePlaysIsThereAndAudible) {
  // Capturing starts before the load so that errors logged while reading the recipes are counted
  // too.
  eng::LogCapture log;
  EXPECT_TRUE(eng::Audio::LoadRecipes().empty());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  const char* effects[] = {"button",     "coin",       "cpupgrade", "csxf",      "fakuan", "jcy",
                           "newrecipes", "saodi",      "zc",        "zxupgrade", "bell",   "starup",
                           "ygupgrade",  "ygupgrade2", "fkgz",      "ding"};
  for (const char* name : effects) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(eng::Audio::HasClip(name));
    EXPECT_GT(eng::Audio::ClipSeconds(name), 0.05);
    EXPECT_LT(eng::Audio::ClipSeconds(name), 3.0);
    // About a quarter of full scale, so a clip that renders but is nearly silent fails here.
    EXPECT_GT(Peak(*eng::Audio::ClipSamples(name)), 8000);
  }
  for (const char* name : {"bg", "2bg"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(eng::Audio::HasClip(name));
    EXPECT_GT(eng::Audio::ClipSeconds(name), 8.0);
    EXPECT_GT(Peak(*eng::Audio::ClipSamples(name)), 8000);
  }
  // "bg" is 32 beats at 104 per minute: the loop is exactly that long.
  EXPECT_NEAR(eng::Audio::ClipSeconds("bg"), 32 * 60.0 / 104.0, 1.0 / SoundSynth::kSampleRate);
}

TEST_F(ShippedSounds, WithoutASoundDeviceNothingOpensAndPlaysQuietly) {
  // The environment belongs to the whole process, so the old driver is kept and put back for the
  // tests that follow.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because the setenv below may invalidate the pointer that getenv returned. From
  // then on the pointer only serves to tell a variable that was unset from one that was empty.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::Audio::LoadRecipes();
  eng::LogCapture log;
  EXPECT_FALSE(eng::Audio::OpenDevice());
  // The second attempt fails as well but must not log again, which the single Info line below
  // confirms.
  EXPECT_FALSE(eng::Audio::OpenDevice());
  // 0 means that no voice was started. A missing device is no error for the caller.
  EXPECT_EQ(eng::Audio::Play("coin", false, 1.0f), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Info), 1);  // said once
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(ShippedSounds, OnTheDummyDeviceVoicesPlayAndStop) {
  // The last argument 0 leaves a driver that is already set in place, so "dummy" is only the
  // fallback.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // the test environment's driver
  eng::Audio::LoadRecipes();
  ASSERT_TRUE(eng::Audio::OpenDevice());
  const int loop = eng::Audio::Play("bg", true, 0.5f);
  ASSERT_GT(loop, 0);
  EXPECT_TRUE(eng::Audio::IsPlaying(loop));
  eng::Audio::Stop(loop);
  EXPECT_FALSE(eng::Audio::IsPlaying(loop));
  EXPECT_EQ(eng::Audio::Play("no-such-clip", false, 1.0f), 0);
}

// The device pulls the mix in real time: a short clip ends by itself and frees its voice,
// while a looping one goes on past its length.
TEST_F(ShippedSounds, OnTheDummyDeviceAClipPlaysToItsEndWhileALoopGoesOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::Audio::LoadRecipes();
  ASSERT_TRUE(eng::Audio::OpenDevice());
  const double seconds = eng::Audio::ClipSeconds("button");
  ASSERT_GT(seconds, 0.0);
  ASSERT_LT(seconds, 1.0);
  const int once = eng::Audio::Play("button", false, 1.0f);
  // The same clip is played both ways, so the loop flag is the only reason for one voice to end
  // and the other to go on.
  const int loop = eng::Audio::Play("button", true, 1.0f);
  ASSERT_GT(once, 0);
  ASSERT_GT(loop, 0);
  // A steady clock does not jump when the system time is changed. The 20 s limit keeps the loop
  // from hanging if the clip never ends.
  const auto start = std::chrono::steady_clock::now();
  while (eng::Audio::IsPlaying(once) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(eng::Audio::IsPlaying(once)) << "the clip ends";
  EXPECT_GT(took, seconds * 0.5) << "not before it could have been heard";
  EXPECT_TRUE(eng::Audio::IsPlaying(loop));
  eng::Audio::StopAll();
  EXPECT_FALSE(eng::Audio::IsPlaying(loop));
}

// Clips are made on first need or by the background preparation; either way they are the
// same, and the length known before rendering is the rendered one.
TEST_F(ShippedSounds, PreparedInTheBackgroundOrOnDemandClipsAreTheSame) {
  eng::Audio::LoadRecipes();
  std::vector<std::string> names = eng::Audio::ClipNames();
  ASSERT_FALSE(names.empty());
  std::vector<std::vector<int16_t>> onDemand;
  for (const std::string& name : names) {
    const std::vector<int16_t>* s = eng::Audio::ClipSamples(name);
    ASSERT_NE(s, nullptr) << name;
    // Compared as exact doubles, so the reported length has to come to whole samples and not just
    // close to them.
    EXPECT_DOUBLE_EQ(eng::Audio::ClipSeconds(name), static_cast<double>(s->size()) / SoundSynth::kSampleRate)
        << name;
    // A copy, because the resets below discard the clips that the pointer refers to.
    onDemand.push_back(*s);
  }

  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (const bool device : {false, true}) {
    SCOPED_TRACE(device ? "device open" : "no device");
    // Throws away what was rendered before, so each round makes its clips anew and does not
    // compare old ones with themselves.
    eng::Audio::ResetForTests();
    eng::Audio::LoadRecipes();
    if (device) {
      ASSERT_TRUE(eng::Audio::OpenDevice());
    }
    eng::Audio::PrepareInBackground();
    // Plays while the worker is busy: the music is its last clip, so this one is made here.
    if (device) {
      EXPECT_GT(eng::Audio::Play("bg", true, 0.5f), 0);
    }
    // These requests run alongside the worker, so a clip may be finished, in progress or not yet
    // begun when it is asked for. The samples have to be the same in each case.
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(*eng::Audio::ClipSamples(names[i]), onDemand[i]) << names[i];
    if (device) {
      EXPECT_GT(eng::Audio::Play("button", false, 1.0f), 0);
    }
  }
  // Reset in the middle of a preparation waits for it, and nothing stays behind.
  eng::Audio::LoadRecipes();
  eng::Audio::PrepareInBackground();
  // Comes right after the start, so the worker is likely still rendering into the data being
  // cleared. Without the wait it could write to clips that are already gone.
  eng::Audio::ResetForTests();
  EXPECT_TRUE(eng::Audio::ClipNames().empty());
}

// ---- sound by name ----

class PlaySoundTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::Audio::ResetForTests();
    eng::Audio::LoadRecipes();
    ResPath::Init();  // the shipped path table: "SoundRoot"
    // Built through the path table, so ResPath::Init has to come first, and PlaySound can only
    // collect its sources once this root exists.
    root_ = PoolManager::CreateObject("SoundRoot", nullptr, true);
    PlaySound::Init(root_);
  }
  void TearDown() override {
    eng::Audio::ResetForTests();
    FrameworkTest::TearDown();
  }
  // For known names only, since the source is used without a null check.
  static int Plays(const char* name) { return PlaySound::Source(name)->PlayCount(); }

  eng::Node* root_ = nullptr;
  bool muteMusic_ = false, muteSound_ = false;
  void HookMutes() {
    // The hooks read the two fields at each call, so a test mutes and unmutes by setting a field.
    PlaySound::SetMuteHooks([this] { return muteMusic_; }, [this] { return muteSound_; });
  }
};

TEST_F(PlaySoundTest, EverySourceIsFoundByItsNameWithItsOwnSettings) {
  EXPECT_EQ(PlaySound::SourceCount(), 21u);
  EXPECT_FLOAT_EQ(PlaySound::Source("coin")->volume, 0.5f);
  EXPECT_TRUE(PlaySound::Source("bell")->loop);
  // Catches a source in the template whose clip has no recipe, which would otherwise just stay
  // silent in the game.
  for (const auto& [name, source] : PlaySound::m_Sources())
    EXPECT_TRUE(eng::Audio::HasClip(source->ClipName())) << name;
}

TEST_F(PlaySoundTest, EffectsPlayUnlessMutedAndUnknownNamesDoNothing) {
  HookMutes();
  muteSound_ = true;
  EXPECT_EQ(PlaySound::Play(0, "coin", false, 1), 0);
  // A muted effect does not reach its source at all, so the play count stays at 0 and does not
  // rise for a silent play.
  EXPECT_EQ(Plays("coin"), 0);
  muteSound_ = false;
  PlaySound::Play(0, "coin", false, 1);
  EXPECT_EQ(Plays("coin"), 1);
  EXPECT_TRUE(PlaySound::Source("coin")->IsPlaying());
  PlaySound::Play(0, "no-such-sound", false, 1);  // nothing to play, nothing breaks
  PlaySound::Play(0, "bell", true, 1);
  // Longer than any effect clip, which the shipped sounds test holds below 3 s, so a one-shot has
  // surely ended by now.
  RunFor(5.0, 0.1);
  EXPECT_FALSE(PlaySound::Source("coin")->IsPlaying());  // a one-shot ends with its clip
  EXPECT_TRUE(PlaySound::Source("bell")->IsPlaying());
}

TEST_F(PlaySoundTest, MutedMusicDoesNotStartAndUnmutingAloneDoesNotStartIt) {
  HookMutes();
  muteMusic_ = true;
  PlaySound::PlayBGM("bg");
  EXPECT_FALSE(PlaySound::Source("bg")->IsPlaying());
  muteMusic_ = false;
  // A request made while muted is not remembered: after unmuting, music needs a new PlayBGM call.
  run().Step();
  EXPECT_FALSE(PlaySound::Source("bg")->IsPlaying());
  PlaySound::PlayBGM("bg");
  EXPECT_TRUE(PlaySound::Source("bg")->IsPlaying());
  EXPECT_TRUE(PlaySound::Source("bg")->loop);
  PlaySound::StopBGM("bg");
  EXPECT_FALSE(PlaySound::Source("bg")->IsPlaying());
  // StopBGM also switches the source's node off, so a later PlayBGM has to switch it on again.
  EXPECT_FALSE(PlaySound::Source("bg")->GetNode()->ActiveSelf());
}

TEST_F(PlaySoundTest, ButtonsPlayTheirClickSound) {
  eng::Node* n = scene().CreateNode("Btn");
  eng::Button* b = n->AddComponent<eng::Button>();
  n->AddComponent<BtnSound>();
  b->Click();
  EXPECT_EQ(Plays("button"), 1);
  b->clickSound = "ding";  // the engine button's own sound name goes through the same hook
  // The button's own sound comes on top of the one from BtnSound, so this click raises both counts
  // and "button" reaches 2.
  b->Click();
  EXPECT_EQ(Plays("ding"), 1);
  EXPECT_EQ(Plays("button"), 2);
}

}  // namespace
