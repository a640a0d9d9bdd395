#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "engine/audio/SoundSynth.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr int kChannels = 24;

struct Clip {
  std::vector<int16_t> samples;
  double seconds = 0;
  Mix_Chunk* chunk = nullptr;  // while the device is open
};

struct Voice {
  int channel = -1;
  Mix_Chunk* chunk = nullptr;
};

struct AudioState {
  std::map<std::string, Clip, std::less<>> clips;
  bool open = false;
  bool triedOpen = false;
  int nextVoice = 1;
  std::map<int, Voice> voices;  // live voices by id
};

AudioState& State() {
  static AudioState s;
  return s;
}

void MakeChunk(Clip& c) {
  if (c.chunk || c.samples.empty()) return;
  std::vector<uint8_t> wav = SoundSynth::ToWav(c.samples);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  c.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // converts to the device format (copies)
  if (!c.chunk) Log::Warning(std::string("audio: a clip could not be prepared: ") + Mix_GetError());
}

void FreeChunks() {
  for (auto& [name, c] : State().clips)
    if (c.chunk) {
      Mix_FreeChunk(c.chunk);
      c.chunk = nullptr;
    }
}

Voice* Find(int voice) {
  auto it = State().voices.find(voice);
  if (it == State().voices.end()) return nullptr;
  // The channel may have moved on to another clip since.
  if (!Mix_Playing(it->second.channel) || Mix_GetChunk(it->second.channel) != it->second.chunk) {
    State().voices.erase(it);
    return nullptr;
  }
  return &it->second;
}

}  // namespace

std::vector<std::string> Audio::LoadRecipes(const std::string& folder) {
  namespace fs = std::filesystem;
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
  auto add = [&](const std::string& name, std::vector<int16_t> samples) {
    Clip& c = s.clips[name];
    if (c.chunk) Mix_FreeChunk(c.chunk);
    c = Clip{};
    c.seconds = static_cast<double>(samples.size()) / SoundSynth::kSampleRate;
    c.samples = std::move(samples);
    if (s.open) MakeChunk(c);
  };
  for (const SoundClipRecipe& clip : book.clips) add(clip.name, SoundSynth::Render(clip));
  for (const MusicRecipe& m : book.music) {
    double seconds = 0;
    SoundClipRecipe arranged = SoundRecipes::Arrange(m, seconds, problems);
    if (seconds > 0) add(m.name, SoundSynth::Render(arranged, SoundSynth::kSampleRate, seconds));
  }
  for (const std::string& p : problems) Log::Error("sound recipes: " + p);
  return problems;
}

bool Audio::HasClip(const std::string& name) { return State().clips.count(name) > 0; }

double Audio::ClipSeconds(const std::string& name) {
  auto it = State().clips.find(name);
  return it == State().clips.end() ? 0 : it->second.seconds;
}

std::vector<std::string> Audio::ClipNames() {
  std::vector<std::string> names;
  for (const auto& [n, c] : State().clips) names.push_back(n);
  return names;
}

const std::vector<int16_t>* Audio::ClipSamples(const std::string& name) {
  auto it = State().clips.find(name);
  return it == State().clips.end() ? nullptr : &it->second.samples;
}

bool Audio::OpenDevice() {
  AudioState& s = State();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (!s.triedOpen)
      Log::Info(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
    s.triedOpen = true;
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (!s.triedOpen)
      Log::Info(std::string("audio: no sound device, playing silently (") + Mix_GetError() + ")");
    s.triedOpen = true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.triedOpen = true;
  s.open = true;
  Mix_AllocateChannels(kChannels);
  for (auto& [name, c] : s.clips) MakeChunk(c);
  return true;
}

bool Audio::DeviceOpen() { return State().open; }

void Audio::CloseDevice() {
  AudioState& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  s.voices.clear();
  FreeChunks();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

int Audio::Play(const std::string& clip, bool loop, float volume) {
  AudioState& s = State();
  if (!s.open) return 0;
  auto it = s.clips.find(clip);
  if (it == s.clips.end() || !it->second.chunk) return 0;
  const int channel = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: this one is dropped
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  const int id = s.nextVoice++;
  s.voices[id] = Voice{channel, it->second.chunk};
  return id;
}

void Audio::Stop(int voice) {
  if (!State().open) return;
  if (Voice* v = Find(voice)) {
    Mix_HaltChannel(v->channel);
    State().voices.erase(voice);
  }
}

bool Audio::IsPlaying(int voice) { return State().open && Find(voice) != nullptr; }

void Audio::SetVoiceVolume(int voice, float volume) {
  if (!State().open) return;
  if (Voice* v = Find(voice))
    Mix_Volume(v->channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Audio::StopAll() {
  if (!State().open) return;
  Mix_HaltChannel(-1);
  State().voices.clear();
}

void Audio::ResetForTests() {
  CloseDevice();
  State() = AudioState{};
}

}  // namespace eng
