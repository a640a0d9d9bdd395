#include "engine/audio/Audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/ChannelMixer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kChannels = 24;

// The output format clips are converted to (the open device's).
struct DeviceFormat {
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
};

// A clip is synthesised and converted on first need, by whichever thread gets there first:
// the background preparation or a play that cannot wait for it. The mutex guards the samples
// and the converted data; `play` belongs to the main thread.
struct Clip {
  SoundClipRecipe recipe;
  double loopSeconds = 0;  // music: the loop's exact length
  size_t sampleCount = 0;

  std::mutex m;
  bool rendered = false;
  std::vector<int16_t> samples;
  bool converted = false;  // for the device open now
  bool asRendered = false;  // the device takes the samples as they are: the chunk wraps them
  std::vector<uint8_t> deviceData;
  // What the channels play while the device is open: deviceData, or the samples as they are.
  const uint8_t* play = nullptr;
  uint32_t playBytes = 0;
};
using ClipPtr = std::shared_ptr<Clip>;

struct Voice {
  int channel = -1;
  const uint8_t* clip = nullptr;
};

struct AudioState {
  std::map<std::string, ClipPtr, std::less<>> clips;
  bool open = false;
  bool triedOpen = false;
  DeviceFormat device;
  SDL_AudioDeviceID deviceId = 0;
  std::unique_ptr<ChannelMixer> mixer;  // the device's callback mixes it, under SDL's device lock
  int nextVoice = 1;
  std::map<int, Voice> voices;  // live voices by id
  std::jthread preparer;        // joined (after its current clip) before clips or device change
};

AudioState& State() {
  static AudioState s;
  return s;
}

void RenderLocked(Clip& c) {
  if (c.rendered) return;
  c.samples = SoundSynth::Render(c.recipe, SoundSynth::kSampleRate, c.loopSeconds);
  c.rendered = true;
}

// The clip in the device's format, by SDL's converter, off the device's lock.
void ConvertLocked(Clip& c, const DeviceFormat& to) {
  if (c.converted) return;
  RenderLocked(c);
  c.converted = true;
  c.asRendered = false;
  c.deviceData.clear();
  if (c.samples.empty()) return;
  const auto* raw = reinterpret_cast<const uint8_t*>(c.samples.data());
  const size_t bytes = c.samples.size() * sizeof(int16_t);
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SoundSynth::kSampleRate, to.format, to.channels, to.freq);
  if (built < 0) return;  // logged by the caller when no chunk comes of it
  if (built == 0) {  // no copy: the samples are never changed once made
    c.asRendered = true;
    return;
  }
  cvt.len = static_cast<int>(bytes);
  c.deviceData.assign(bytes * static_cast<size_t>(cvt.len_mult), 0);
  std::copy(raw, raw + bytes, c.deviceData.begin());
  cvt.buf = c.deviceData.data();
  if (SDL_ConvertAudio(&cvt) != 0) {
    c.deviceData.clear();
    return;
  }
  // The converter needs its worst case (len_mult, up to 16x) to work in; the clip keeps only
  // what it made, or most of every clip's memory is slack.
  std::vector<uint8_t>(c.deviceData.begin(), c.deviceData.begin() + cvt.len_cvt).swap(c.deviceData);
}

// Main thread, device open: what the channels play for the clip (null: nothing to play).
const uint8_t* PlayDataOf(Clip& c) {
  if (c.play) return c.play;
  {
    std::lock_guard lock(c.m);
    ConvertLocked(c, State().device);
  }
  const uint8_t* data =
      c.asRendered ? reinterpret_cast<const uint8_t*>(c.samples.data()) : c.deviceData.data();
  const size_t bytes = c.asRendered ? c.samples.size() * sizeof(int16_t) : c.deviceData.size();
  if (bytes == 0 || bytes > UINT32_MAX) return nullptr;
  c.play = data;
  c.playBytes = static_cast<uint32_t>(bytes);
  return c.play;
}

// The mixer, locked against the device's callback while `f` runs.
template <class F>
auto WithMixer(F&& f) {
  AudioState& s = State();
  SDL_LockAudioDevice(s.deviceId);
  struct Unlock {
    SDL_AudioDeviceID id;
    ~Unlock() { SDL_UnlockAudioDevice(id); }
  } unlock{s.deviceId};
  return f(*s.mixer);
}

void MixCallback(void*, Uint8* stream, int len) { State().mixer->Mix(stream, len); }

void StopPreparing() {
  AudioState& s = State();
  if (!s.preparer.joinable()) return;
  s.preparer.request_stop();
  s.preparer.join();
}

void ForgetDeviceData() {
  for (auto& [name, c] : State().clips) {
    c->play = nullptr;
    c->playBytes = 0;
    c->converted = false;
    c->asRendered = false;
    c->deviceData.clear();
  }
}

Voice* Find(int voice) {
  auto it = State().voices.find(voice);
  if (it == State().voices.end()) return nullptr;
  // The channel may have moved on to another clip since.
  const Voice v = it->second;
  if (WithMixer([&](ChannelMixer& m) { return m.Clip(v.channel); }) != v.clip) {
    State().voices.erase(it);
    return nullptr;
  }
  return &it->second;
}

const Clip* Rendered(std::string_view name) {
  auto it = State().clips.find(name);
  if (it == State().clips.end()) return nullptr;
  std::lock_guard lock(it->second->m);
  RenderLocked(*it->second);
  return it->second.get();
}

}  // namespace

std::vector<std::string> Audio::LoadRecipes(const std::string& folder) {
  namespace fs = std::filesystem;
  StopPreparing();
  std::vector<std::string> problems;
  std::error_code ec;
  const fs::path dir = Assets::Path(folder);
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec || files.empty()) problems.push_back("no sound recipes in " + dir.string());
  std::sort(files.begin(), files.end());
  SoundBook book;
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      problems.push_back(f.string() + ": cannot be read");
      continue;
    }
    SoundRecipes::Parse(text, f.filename().string(), book, problems);
  }
  AudioState& s = State();
  auto add = [&](SoundClipRecipe recipe, double loopSeconds) {
    ClipPtr& slot = s.clips[recipe.name];
    if (slot && slot->play && s.open) {  // the channels may still play the old one
      const uint8_t* old = slot->play;
      WithMixer([&](ChannelMixer& m) {
        for (int ch = 0; ch < m.Channels(); ++ch)
          if (m.Clip(ch) == old) m.Halt(ch);
        return 0;
      });
    }
    slot = std::make_shared<Clip>();
    slot->sampleCount = SoundSynth::SampleCount(recipe, SoundSynth::kSampleRate, loopSeconds);
    slot->recipe = std::move(recipe);
    slot->loopSeconds = loopSeconds;
  };
  for (SoundClipRecipe& clip : book.clips) add(std::move(clip), 0);
  for (const MusicRecipe& m : book.music) {
    double seconds = 0;
    SoundClipRecipe arranged = SoundRecipes::Arrange(m, seconds, problems);
    if (seconds > 0) add(std::move(arranged), seconds);
  }
  for (const std::string& p : problems) Log::Error("sound recipes: " + p);
  return problems;
}

void Audio::PrepareInBackground() {
  AudioState& s = State();
  StopPreparing();
  std::vector<ClipPtr> queue;
  for (const auto& [name, c] : s.clips) queue.push_back(c);
  // Short effects first: a tap soon after start finds its sound ready; the music, long and
  // needed last, comes at the end.
  std::stable_sort(queue.begin(), queue.end(),
                   [](const ClipPtr& a, const ClipPtr& b) { return a->sampleCount < b->sampleCount; });
  const bool convert = s.open;
  const DeviceFormat device = s.device;
  s.preparer = std::jthread([queue = std::move(queue), convert, device](std::stop_token stop) {
    for (const ClipPtr& c : queue) {
      if (stop.stop_requested()) return;
      std::lock_guard lock(c->m);
      if (convert)
        ConvertLocked(*c, device);
      else
        RenderLocked(*c);
    }
  });
}

bool Audio::HasClip(const std::string& name) { return State().clips.count(name) > 0; }

double Audio::ClipSeconds(const std::string& name) {
  auto it = State().clips.find(name);
  return it == State().clips.end() ? 0
                                   : static_cast<double>(it->second->sampleCount) / SoundSynth::kSampleRate;
}

std::vector<std::string> Audio::ClipNames() {
  std::vector<std::string> names;
  for (const auto& [n, c] : State().clips) names.push_back(n);
  return names;
}

const std::vector<int16_t>* Audio::ClipSamples(const std::string& name) {
  const Clip* c = Rendered(name);
  return c ? &c->samples : nullptr;
}

namespace {
// The sound libraries under SDL (alsa-lib above all) print a screen of errors of their own
// when the machine has no sound card. While the device is opened those lines go nowhere;
// the game says in one line of its log whether it plays silently.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    if (devNull >= 0) close(devNull);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

bool Audio::OpenDevice() {
  AudioState& s = State();
  if (s.open) return true;
  std::optional<QuietStderr> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    quiet.reset();
    if (!s.triedOpen)
      Log::Info(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
    s.triedOpen = true;
    return false;
  }
  // The mix runs in the clips' own format (mono, the synthesiser's rate), so a clip is played
  // from its samples as they are, with no converted copy (4x their size at 44.1 kHz stereo);
  // SDL turns the mix into what the sound card wants. 512 frames keep the latency of 1024 at
  // 44.1 kHz. Every clip is mono and nothing is panned: what is heard does not change. A card
  // that takes another rate or channel count gets the clips converted to it (ConvertLocked).
  SDL_AudioSpec want{}, got{};
  want.freq = SoundSynth::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = MixCallback;
  s.mixer = std::make_unique<ChannelMixer>(kChannels, AUDIO_S16SYS);
  s.deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (s.deviceId == 0) {
    quiet.reset();
    if (!s.triedOpen)
      Log::Info(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
    s.triedOpen = true;
    s.mixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  quiet.reset();
  s.triedOpen = true;
  // A preparation for no device only synthesised; the conversions follow the device's format.
  StopPreparing();
  ForgetDeviceData();
  s.open = true;
  s.device = {got.freq, got.format, got.channels};
  SDL_PauseAudioDevice(s.deviceId, 0);
  return true;
}

bool Audio::DeviceOpen() { return State().open; }

void Audio::CloseDevice() {
  AudioState& s = State();
  if (!s.open) return;
  StopPreparing();
  SDL_CloseAudioDevice(s.deviceId);  // its callback has stopped when this returns
  s.deviceId = 0;
  s.mixer.reset();
  s.voices.clear();
  ForgetDeviceData();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

int Audio::Play(const std::string& clip, bool loop, float volume) {
  AudioState& s = State();
  if (!s.open) return 0;
  auto it = s.clips.find(clip);
  if (it == s.clips.end()) return 0;
  Clip& c = *it->second;
  const uint8_t* data = PlayDataOf(c);
  if (!data) return 0;
  const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * ChannelMixer::kMaxVolume);
  const int channel = WithMixer([&](ChannelMixer& m) { return m.Play(data, c.playBytes, loop, level); });
  if (channel < 0) return 0;  // every channel busy: this one is dropped
  const int id = s.nextVoice++;
  s.voices[id] = Voice{channel, data};
  return id;
}

void Audio::Stop(int voice) {
  if (!State().open) return;
  if (Voice* v = Find(voice)) {
    const int channel = v->channel;
    WithMixer([&](ChannelMixer& m) {
      m.Halt(channel);
      return 0;
    });
    State().voices.erase(voice);
  }
}

bool Audio::IsPlaying(int voice) { return State().open && Find(voice) != nullptr; }

void Audio::SetVoiceVolume(int voice, float volume) {
  if (!State().open) return;
  if (Voice* v = Find(voice)) {
    const int channel = v->channel;
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * ChannelMixer::kMaxVolume);
    WithMixer([&](ChannelMixer& m) {
      m.SetVolume(channel, level);
      return 0;
    });
  }
}

void Audio::StopAll() {
  if (!State().open) return;
  WithMixer([](ChannelMixer& m) {
    m.Halt(-1);
    return 0;
  });
  State().voices.clear();
}

void Audio::ResetForTests() {
  CloseDevice();
  StopPreparing();
  State() = AudioState{};
}

}  // namespace eng
