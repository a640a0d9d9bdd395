#pragma once
// The player's data folder: the launcher's --data-dir when given, else
// $XDG_DATA_HOME/idle-canteen, else ~/.local/share/idle-canteen.
#include <string>

namespace eng {

class DataDir {
 public:
  // `overrideDir` is the --data-dir value (empty when not given). Does not create it.
  static std::string Resolve(const std::string& overrideDir = "");
  // The user's home folder ($HOME, else the password database's, else ".").
  static std::string Home();
  // Creates the folder and its parents; false (with `error` set) when that failed.
  static bool Ensure(const std::string& dir, std::string* error = nullptr);
};

}  // namespace eng
