/*
 * Turns JSON text into a SoundBook, and music into timed parts. Parse checks the outer shape and
 * gives each clip or music its own Reader, through which ReadPart and ReadTrack fetch their
 * values; the entry is kept only if that Reader stayed ok. A bad value is replaced by its fallback
 * and reading goes on, so one pass can report several problems. Note text is merely stored by
 * Parse: Arrange decodes it later with NoteFrequency, so a bad note is reported there.
 */
#include "engine/audio/SoundRecipes.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

namespace {

using json = nlohmann::json;

// Leaves `out` as it was for an unknown name; WaveOf counts on this to return its fallback.
bool ReadWave(const std::string& name, Wave& out) {
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                        {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};
  for (const auto& [n, w] : kWaves)
    if (name == n) {
      out = w;
      return true;
    }
  return false;
}

// Gathers the problems of one clip or music. ok_ never goes back to true, so a single bad value in
// one part rejects the whole entry. The problem list is held by reference and must outlive the
// reader.
class Reader {
 public:
  Reader(std::string where, std::vector<std::string>& problems)
      : where_(std::move(where)), problems_(problems) {}

  bool ok() const { return ok_; }

  void Problem(const std::string& text) {
    problems_.push_back(where_ + ": " + text);
    ok_ = false;
  }

  // A missing key is no problem and yields the fallback, which is not itself checked against the
  // range.
  double Number(const json& j, const char* key, double fallback, double min, double max) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number()) {
      Problem(std::string("\"") + key + "\" must be a number");
      return fallback;
    }
    double d = v.get<double>();
    // Written as a negated test so that a NaN would fail it too.
    if (!(d >= min && d <= max)) {
      std::ostringstream s;
      s << "\"" << key << "\" must lie in " << min << ".." << max;
      Problem(s.str());
      return fallback;
    }
    return d;
  }

  // The values already in `e` are the defaults, so a caller can preset them before the call.
  void Env(const json& j, Envelope& e) {
    e.attack = Number(j, "attack", e.attack, 0, 10);
    e.decay = Number(j, "decay", e.decay, 0, 10);
    e.sustain = Number(j, "sustain", e.sustain, 0, 1);
    e.release = Number(j, "release", e.release, 0, 10);
  }

  Wave WaveOf(const json& j, Wave fallback) {
    if (!j.contains("wave")) return fallback;
    Wave w = fallback;
    if (!j["wave"].is_string() || !ReadWave(j["wave"].get<std::string>(), w))
      Problem("\"wave\" must be one of sine, triangle, square, saw, noise");
    return w;
  }

  // An unknown key counts as a problem, so a misspelt name rejects the entry instead of quietly
  // leaving a default in force.
  void CheckKeys(const json& j, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : allowed) known = known || it.key() == k;
      if (!known) Problem("unknown key \"" + it.key() + "\"");
    }
  }

 private:
  std::string where_;
  std::vector<std::string>& problems_;
  bool ok_ = true;
};

SoundPart ReadPart(Reader& r, const json& j) {
  SoundPart p;
  if (!j.is_object()) {
    r.Problem("a part is an object");
    return p;
  }
  r.CheckKeys(j, {"wave", "freq", "from", "to", "start", "length", "gain", "duty", "lowpass", "vibrato",
                  "vibratoDepth", "repeat", "every", "attack", "decay", "sustain", "release"});
  p.wave = r.WaveOf(j, Wave::Sine);
  // "freq" sets both ends and "from" or "to" then override one. Only "from" 800 gives a steady 800
  // Hz; "freq" 440 with "from" 800 falls from 800 to 440; only "to" 880 rises from 440 to 880.
  p.from = p.to = r.Number(j, "freq", 440, 1, 20000);
  p.from = r.Number(j, "from", p.from, 1, 20000);
  p.to = r.Number(j, "to", j.contains("from") && !j.contains("freq") ? p.from : p.to, 1, 20000);
  p.start = r.Number(j, "start", 0, 0, 60);
  p.length = r.Number(j, "length", 0.1, 0.001, 60);
  p.gain = r.Number(j, "gain", 0.5, 0, 4);
  p.duty = r.Number(j, "duty", 0.5, 0.05, 0.95);
  p.lowpass = r.Number(j, "lowpass", 1.0, 0.001, 1.0);
  p.vibratoHz = r.Number(j, "vibrato", 0, 0, 50);
  // A vibrato given without a depth gets 0.3 semitones, so that it can be heard; this needs
  // vibratoHz read first.
  p.vibratoDepth = r.Number(j, "vibratoDepth", p.vibratoHz > 0 ? 0.3 : 0, 0, 12);
  // The fraction is dropped: 2.7 plays twice.
  p.repeat = static_cast<int>(r.Number(j, "repeat", 1, 1, 64));
  // Must follow the reading of length: without "every", the repeats play back to back.
  p.every = r.Number(j, "every", p.length, 0, 60);
  r.Env(j, p.env);
  return p;
}

MusicTrack ReadTrack(Reader& r, const json& j) {
  MusicTrack t;
  if (!j.is_object()) {
    r.Problem("a track is an object");
    return t;
  }
  r.CheckKeys(j, {"wave", "gain", "duty", "lowpass", "legato", "octave", "notes", "attack", "decay",
                  "sustain", "release"});
  t.wave = r.WaveOf(j, Wave::Triangle);
  t.gain = r.Number(j, "gain", t.gain, 0, 4);
  t.duty = r.Number(j, "duty", t.duty, 0.05, 0.95);
  t.lowpass = r.Number(j, "lowpass", t.lowpass, 0.001, 1.0);
  t.legato = r.Number(j, "legato", t.legato, 0.05, 1.0);
  t.octaveShift = static_cast<int>(r.Number(j, "octave", 0, -4, 4));
  // Set before Env so that it replaces the envelope's usual release of 0.05 but still gives way to
  // a "release" in the recipe.
  t.env.release = 0.04;
  r.Env(j, t.env);
  if (!j.contains("notes") || !j["notes"].is_string())
    r.Problem("a track needs \"notes\" (text)");
  else
    t.notes = j["notes"].get<std::string>();
  return t;
}

}  // namespace

// Reads a letter, an optional # or b, an optional minus and the octave digits; hz is written only
// on success. "Bb3": B is 11, the flat makes it 10, and (3 + 1) * 12 + 10 = 58, which is 11
// semitones below A4, about 233.1 Hz.
bool SoundRecipes::NoteFrequency(std::string_view note, double& hz) {
  if (note.size() < 2) return false;
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = note[0];
  if (letter < 'A' || letter > 'G') return false;
  int semis = kSemitone[letter - 'A'];
  size_t i = 1;
  if (note[i] == '#') {
    ++semis;
    ++i;
  } else if (note[i] == 'b') {
    --semis;
    ++i;
  }
  if (i >= note.size()) return false;
  int octave = 0;
  bool negative = false;
  if (note[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= note.size()) return false;
  for (; i < note.size(); ++i) {
    if (note[i] < '0' || note[i] > '9') return false;
    octave = octave * 10 + (note[i] - '0');
    // Checked after each digit, so a long run of digits is refused before it can overflow.
    if (octave > 9) return false;
  }
  if (negative) octave = -octave;
  const int midi = (octave + 1) * 12 + semis;  // C4 = 60, A4 = 69
  hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

SoundClipRecipe SoundRecipes::Arrange(const MusicRecipe& music, double& seconds,
                                      std::vector<std::string>& problems) {
  SoundClipRecipe clip;
  clip.name = music.name;
  clip.gain = music.gain;
  clip.loop = true;
  const double beat = 60.0 / music.bpm;
  double longest = 0;
  for (size_t ti = 0; ti < music.tracks.size(); ++ti) {
    const MusicTrack& t = music.tracks[ti];
    std::istringstream in(t.notes);
    std::string token;
    double at = 0;
    while (in >> token) {
      if (token == "|") continue;  // bar line, for the reader
      const size_t slash = token.find('/');
      double beats = 1;
      // Without a slash, find gives npos, so the whole token is the pitch and the length stays one
      // beat.
      std::string pitch = token.substr(0, slash);
      if (slash != std::string::npos) {
        try {
          beats = std::stod(token.substr(slash + 1));
        } catch (...) {
          // stod throws when there is no number or it is out of range; -1 sends both cases to the
          // length check below.
          beats = -1;
        }
      }
      if (!(beats > 0 && beats <= 64)) {
        problems.push_back(music.name + ": track " + std::to_string(ti + 1) + ": bad length in \"" + token +
                           "\"");
        return {};
      }
      if (pitch != "R") {
        double hz = 0;
        if (!NoteFrequency(pitch, hz)) {
          problems.push_back(music.name + ": track " + std::to_string(ti + 1) + ": bad note \"" + token +
                             "\"");
          return {};
        }
        hz *= std::pow(2.0, t.octaveShift);
        SoundPart p;
        p.wave = t.wave;
        p.from = p.to = hz;
        p.start = at * beat;
        p.length = beats * beat * t.legato;
        p.gain = t.gain;
        p.duty = t.duty;
        p.lowpass = t.lowpass;
        p.env = t.env;
        clip.parts.push_back(p);
      }
      // Advances by the full written length, for rests too; legato shortens only the sounding
      // part, so it cannot shift later notes.
      at += beats;
    }
    // The loop lasts as long as its longest track; shorter tracks do not start again within it,
    // they fall silent.
    longest = std::max(longest, at);
  }
  seconds = longest * beat;
  return clip;
}

void SoundRecipes::Parse(std::string_view text, const std::string& source, SoundBook& out,
                         std::vector<std::string>& problems) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    problems.push_back(source + ": not valid JSON: " + e.what());
    return;
  }
  if (!doc.is_object()) {
    problems.push_back(source + ": the file is an object with \"clips\" and \"music\"");
    return;
  }
  // A stray top-level key is reported but does not stop the clips and music from loading.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "clips" && it.key() != "music" && it.key() != "comment")
      problems.push_back(source + ": unknown key \"" + it.key() + "\"");
  if (doc.contains("clips")) {
    const json& clips = doc["clips"];
    if (!clips.is_object())
      problems.push_back(source + ": \"clips\" is an object of named clips");
    else
      for (auto it = clips.begin(); it != clips.end(); ++it) {
        Reader r(source + ": clip \"" + it.key() + "\"", problems);
        SoundClipRecipe c;
        c.name = it.key();
        const json& j = it.value();
        // The order of these tests matters: indexing a const json with a key it lacks is
        // undefined, so contains must come before j["parts"].
        if (!j.is_object() || !j.contains("parts") || !j["parts"].is_array() || j["parts"].empty()) {
          r.Problem("a clip is an object with a non-empty \"parts\" array");
          continue;
        }
        r.CheckKeys(j, {"gain", "parts"});
        c.gain = r.Number(j, "gain", 1.0, 0, 4);
        for (const json& p : j["parts"]) c.parts.push_back(ReadPart(r, p));
        if (r.ok()) out.clips.push_back(std::move(c));
      }
  }
  if (doc.contains("music")) {
    const json& music = doc["music"];
    if (!music.is_object())
      problems.push_back(source + ": \"music\" is an object of named loops");
    else
      for (auto it = music.begin(); it != music.end(); ++it) {
        Reader r(source + ": music \"" + it.key() + "\"", problems);
        MusicRecipe m;
        m.name = it.key();
        const json& j = it.value();
        if (!j.is_object() || !j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty()) {
          r.Problem("a music is an object with a non-empty \"tracks\" array");
          continue;
        }
        r.CheckKeys(j, {"bpm", "gain", "tracks"});
        m.bpm = r.Number(j, "bpm", 110, 20, 400);
        m.gain = r.Number(j, "gain", 1.0, 0, 4);
        for (const json& t : j["tracks"]) m.tracks.push_back(ReadTrack(r, t));
        if (r.ok()) out.music.push_back(std::move(m));
      }
  }
}

}  // namespace eng
