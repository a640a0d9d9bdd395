#pragma once
// The text form of an automation run (`--script FILE`): one command a line, `#` starts a comment.
//   tap TARGET
//   drag TARGET|X,Y TARGET|X,Y SECONDS
//   type TEXT
//   wait SECONDS
//   shot FILE.png
//   expect-active TARGET
//   expect-text TARGET TEXT
//   quit
// A TARGET is a hierarchy path ("UIRoot/Normal/PanelHome/Btn_Shop") or "Window/child" (a shown
// window's class name and a child inside it); X,Y are reference-canvas coordinates.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ScriptTarget {
  bool isPoint = false;
  float x = 0, y = 0;  // when isPoint
  std::string path;    // otherwise
  std::string ToString() const;
};

enum class ScriptOp { Tap, Drag, Type, Wait, Shot, ExpectActive, ExpectText, Quit };

struct ScriptCommand {
  int line = 0;  // 1-based line in the file
  ScriptOp op = ScriptOp::Quit;
  ScriptTarget from;  // tap, drag, expect-*
  ScriptTarget to;    // drag
  double seconds = 0;  // drag, wait
  std::string text;    // type, shot (file), expect-text
  std::string source;  // the line as written, for messages
};

class AutomationScript {
 public:
  // Parses the whole script; on the first bad line returns false with `error` naming
  // "<file>:<line>: ..." and leaves `out` with the commands before it.
  static bool Parse(std::string_view text, std::string_view fileName, std::vector<ScriptCommand>& out,
                    std::string& error);
  // Reads and parses a file (path as given, not below the assets root).
  static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
  // "X,Y" in reference-canvas units, or a path.
  static ScriptTarget ParseTarget(std::string_view token);
};

}  // namespace eng
