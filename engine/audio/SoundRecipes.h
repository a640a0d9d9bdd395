#pragma once
// Sounds described as data, synthesised by the game itself (no recorded audio ships with it).
// assets/sounds/README.md documents the JSON form.
//
// An effect is a list of parts mixed together: a tone (sine, triangle, square, saw) that may
// sweep from one pitch to another (a chirp), or noise through a simple low-pass; each with
// its own start, length, gain and attack/decay/sustain/release envelope, optionally repeated.
// A music is a loop of tracks; each track a line of notes ("C5/1 E5/0.5 R/0.5 ...": pitch and
// length in beats, R for a rest) played with one voice.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
  double attack = 0.005;  // seconds to full level
  double decay = 0.0;     // seconds from full level down to sustain
  double sustain = 1.0;   // level held until the release
  double release = 0.05;  // seconds to silence at the end of the part
};

struct SoundPart {
  Wave wave = Wave::Sine;
  double from = 440;  // Hz at the start
  double to = 440;    // Hz at the end (a chirp when different; exponential sweep)
  double start = 0;   // seconds into the clip
  double length = 0.1;
  double gain = 0.5;
  double duty = 0.5;                       // square waves
  double lowpass = 1.0;                    // 0..1, noise and harsh waves: 1 = none, smaller = darker
  double vibratoHz = 0, vibratoDepth = 0;  // pitch wobble, depth in semitones
  int repeat = 1;                          // played this many times ...
  double every = 0;                        // ... this many seconds apart
  Envelope env;
};

struct SoundClipRecipe {
  std::string name;
  double gain = 1.0;
  std::vector<SoundPart> parts;
  bool loop = false;  // music: rendered as a seamless loop
};

struct MusicTrack {
  Wave wave = Wave::Triangle;
  double gain = 0.3;
  double duty = 0.5;
  double lowpass = 1.0;
  double legato = 0.9;  // part of each note's length that sounds
  int octaveShift = 0;
  std::string notes;
  Envelope env;
};

struct MusicRecipe {
  std::string name;
  double bpm = 110;
  double gain = 1.0;
  std::vector<MusicTrack> tracks;
};

// Everything in one recipe file.
struct SoundBook {
  std::vector<SoundClipRecipe> clips;
  std::vector<MusicRecipe> music;
};

class SoundRecipes {
 public:
  // Parses one file's text into `out` (appending). Every problem names `source` and the clip;
  // a clip with a problem is left out, the others load.
  static void Parse(std::string_view json, const std::string& source, SoundBook& out,
                    std::vector<std::string>& problems);
  // "A4" -> 440, "C#5", "Bb3" ...; false for anything else.
  static bool NoteFrequency(std::string_view note, double& hz);
  // A music recipe as plain parts over its loop (notes become parts); the loop's length in
  // seconds is returned through `seconds`.
  static SoundClipRecipe Arrange(const MusicRecipe& music, double& seconds,
                                 std::vector<std::string>& problems);
};

}  // namespace eng
