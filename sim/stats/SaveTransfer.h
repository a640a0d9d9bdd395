#pragma once
// The player's own copy of a save: every stored key with its type, the game's version and a
// checksum, as one JSON file that can be kept, moved to another machine and imported back.
//
//   {"format": "idle-canteen-save", "version": 1, "game": "0.1.0", "exported": "2026-12-25 01:02:03",
//    "checksum": "fnv1a64:<16 hex digits>", "keys": {"G_Coin_Index": {"type": "string", "value": "5000"}, ...}}
//
// The checksum covers the "keys" object as written (its compact dump, keys sorted), so a file
// edited or damaged by hand is refused rather than half-trusted.
#include <string>

namespace SaveTransfer {

constexpr int kFormatVersion = 1;

// The file's text for the store that is installed now (eng::Prefs).
std::string ExportText(const std::string& gameVersion);
// Writes ExportText to `path`; false with `error` set when it cannot be written.
bool ExportFile(const std::string& path, const std::string& gameVersion, std::string& error);

// Checks a file's text: format, version (not from a newer game), checksum, every key's name
// and type (each in the form the game stores that key). False with `error` naming what is
// wrong; nothing is changed either way.
bool Check(const std::string& text, const std::string& gameVersion, std::string& error);

// Imports `path` into the save folder `dataDir`, which no game may be running on: checks the
// whole file first; keeps the current save beside it as "prefs-before-import-<stamp>.db"
// (`keptAs` gets its path); then replaces the save with exactly the file's keys. False with
// `error` set, and the save unchanged, when any step before the replacement fails.
bool ImportFile(const std::string& dataDir, const std::string& path, const std::string& gameVersion,
                std::string& error, std::string* keptAs = nullptr);

}  // namespace SaveTransfer
