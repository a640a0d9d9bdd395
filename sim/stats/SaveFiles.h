#pragma once
// The player's save files as the settings window offers them: an export goes to the player's
// documents folder as "idle-canteen-save-<date>-<time>.json"; the import list shows the save
// files found there, newest first; an import chosen while the game runs is checked at once and
// then waits in the save folder as "pending-import.json" until the next start, when the
// launcher applies it before the store opens (the running game holds the save folder, so it
// cannot replace its own save under itself).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace SaveFiles {

constexpr const char* kPrefix = "idle-canteen-save";
constexpr const char* kPendingName = "pending-import.json";

// The save folder of this run (set by the launcher); empty when the store lives in memory.
void SetSaveFolder(const std::string& dir);
const std::string& SaveFolder();

// Where exports go and imports are looked for: $XDG_DOCUMENTS_DIR, else the documents folder
// of ~/.config/user-dirs.dirs, else ~/Documents, whichever exists first; else the save folder.
// Empty when none of them exists.
std::string ExportFolder();

// Writes the store as it is now into `folder` under a fresh name; `path` gets the file's path.
bool ExportNow(const std::string& folder, const std::string& gameVersion, std::string& path, std::string& error);

// One save file found in the export folder.
struct Found {
  std::string path;
  std::string name;           // the file name
  eng::DateTime when;         // when it was exported (the file's time when it does not say)
  int64_t coins = 0;
  int level = 0;              // the restaurant level as shown (1 for the first)
  bool good = false;          // passes every check of an import
  std::string problem;        // why not, when not good
};
// The save files ("idle-canteen-save*.json") of `folder`, newest first.
std::vector<Found> List(const std::string& folder, const std::string& gameVersion);

// The running game's import: checks the whole file (false with `error` naming what is wrong;
// nothing changes), then keeps it as the pending import of `saveDir` for the next start.
bool QueueImport(const std::string& saveDir, const std::string& file, const std::string& gameVersion,
                 std::string& error);
bool HasPending(const std::string& saveDir);

// What the launcher's apply did.
struct Applied {
  bool tried = false;  // a pending import was there
  bool ok = false;
  std::string keptAs;  // the previous save's backup
  std::string error;
};
// The launcher, before it opens the store: imports the pending file, if any, keeping the
// current save as a backup; the pending file is used up either way (a refused one changes
// nothing, and its reason is reported). A folder another copy of the game holds is left as it
// is, pending file included.
Applied ApplyPending(const std::string& saveDir, const std::string& gameVersion);

// The outcome of this start's apply, for the game to tell the player once.
void SetLastApplied(const Applied& applied);
const Applied& LastApplied();
void ClearLastApplied();

}  // namespace SaveFiles
