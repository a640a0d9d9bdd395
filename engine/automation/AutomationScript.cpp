/*
 * Turns script text into ScriptCommand values, one for each line that is neither blank nor a
 * comment. Load reads a file and hands its text to Parse, which cuts it into lines, takes the verb
 * off the front and lets that verb's branch consume its arguments. Targets go through ParseTarget,
 * which decides between a point and a path. The first bad line ends the parse with a message, and
 * nothing is kept between calls.
 */
#include "engine/automation/AutomationScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Also drops '\r', so a script with CRLF line endings parses like one with plain newlines.
std::string_view Trim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  size_t e = s.size();
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// Splits off the first whitespace-separated token; `rest` keeps the remainder, trimmed.
std::string_view NextToken(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view token = rest.substr(0, end);
  rest = Trim(rest.substr(end));
  return token;
}

// The whole token must be a finite number: "1.5s" fails because from_chars stops before the end,
// and "inf" or "nan", which from_chars accepts, are refused by isfinite. from_chars takes no
// leading '+', so it is stepped over by hand.
bool ParseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

}  // namespace

std::string ScriptTarget::ToString() const {
  if (!isPoint) return path;
  std::ostringstream s;
  s << x << "," << y;
  return s.str();
}

ScriptTarget AutomationScript::ParseTarget(std::string_view token) {
  ScriptTarget t;
  size_t comma = token.find(',');
  // Exactly one comma with a number on both sides makes a point: "120,45.5" is one, while "a,b"
  // and "1,2,3" fall through and become paths.
  if (comma != std::string_view::npos && token.find(',', comma + 1) == std::string_view::npos) {
    double x = 0, y = 0;
    if (ParseNumber(token.substr(0, comma), x) && ParseNumber(token.substr(comma + 1), y)) {
      t.isPoint = true;
      t.x = static_cast<float>(x);
      t.y = static_cast<float>(y);
      return t;
    }
  }
  while (!token.empty() && token.front() == '/') token.remove_prefix(1);
  // With leading slashes gone, "/UIRoot/Normal" and "UIRoot/Normal" give the same path.
  t.path = std::string(token);
  return t;
}

bool AutomationScript::Parse(std::string_view text, std::string_view fileName, std::vector<ScriptCommand>& out,
                             std::string& error) {
  int lineNo = 0;
  size_t pos = 0;
  // The `<=` gives a text without a final newline its last line; after a final newline it adds one
  // empty line, which is skipped below.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Without another newline the position goes one past the size, which ends the loop.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;

    std::string_view line = Trim(raw);
    // '#' counts only at the start of a line, so "type a # b" keeps its '#'.
    if (line.empty() || line.front() == '#') continue;

    // Returns false so that a branch can set the error and leave Parse in one statement.
    auto fail = [&](const std::string& why) {
      error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + why + " (" + std::string(line) + ")";
      return false;
    };

    ScriptCommand cmd;
    cmd.line = lineNo;
    cmd.source = std::string(line);
    std::string_view rest = line;
    std::string_view verb = NextToken(rest);

    if (verb == "tap" || verb == "expect-active") {
      std::string_view target = NextToken(rest);
      if (target.empty()) return fail(std::string(verb) + " needs a target");
      if (!rest.empty()) return fail("unexpected text after the target");
      cmd.op = verb == "tap" ? ScriptOp::Tap : ScriptOp::ExpectActive;
      cmd.from = ParseTarget(target);
      // A point names no node whose active state could be checked.
      if (cmd.op == ScriptOp::ExpectActive && cmd.from.isPoint) return fail("expect-active needs an object, not a point");
    } else if (verb == "drag") {
      std::string_view a = NextToken(rest);
      std::string_view b = NextToken(rest);
      std::string_view secs = NextToken(rest);
      // NextToken gives an empty token once the line runs out, so testing the last one covers a
      // missing argument anywhere: "drag A B" leaves the seconds empty.
      if (secs.empty()) return fail("drag needs FROM TO SECONDS");
      if (!rest.empty()) return fail("unexpected text after the seconds");
      cmd.op = ScriptOp::Drag;
      cmd.from = ParseTarget(a);
      cmd.to = ParseTarget(b);
      if (!ParseNumber(secs, cmd.seconds) || cmd.seconds < 0) return fail("bad seconds '" + std::string(secs) + "'");
    } else if (verb == "type") {
      if (rest.empty()) return fail("type needs a text");
      cmd.op = ScriptOp::Type;
      // The text is already trimmed, but its quotes stay; AutomationStep::Make takes them off,
      // which is how spaces at the ends survive.
      cmd.text = std::string(rest);
    } else if (verb == "wait") {
      std::string_view secs = NextToken(rest);
      if (!rest.empty()) return fail("unexpected text after the seconds");
      cmd.op = ScriptOp::Wait;
      // A bare "wait" ends here too, because ParseNumber refuses an empty token.
      if (!ParseNumber(secs, cmd.seconds) || cmd.seconds < 0) return fail("bad seconds '" + std::string(secs) + "'");
    } else if (verb == "shot") {
      std::string_view file = NextToken(rest);
      if (file.empty() || !rest.empty()) return fail("shot needs one file name");
      cmd.op = ScriptOp::Shot;
      cmd.text = std::string(file);
    } else if (verb == "expect-text") {
      std::string_view target = NextToken(rest);
      if (target.empty()) return fail("expect-text needs a target and a text");
      cmd.op = ScriptOp::ExpectText;
      cmd.from = ParseTarget(target);
      if (cmd.from.isPoint) return fail("expect-text needs an object, not a point");
      cmd.text = std::string(rest);  // may be empty: expects an empty text
    } else if (verb == "quit") {
      if (!rest.empty()) return fail("unexpected text after quit");
      cmd.op = ScriptOp::Quit;
    } else {
      return fail("unknown command '" + std::string(verb) + "'");
    }
    // Added only once the whole line has passed its checks, and appended to what the caller's
    // vector already holds.
    out.push_back(std::move(cmd));
  }
  return true;
}

bool AutomationScript::Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
  std::error_code ec;
  // With the error code, a path that does not exist gives false instead of an exception and is
  // reported by the stream check below.
  if (std::filesystem::is_directory(path, ec)) {  // a folder opens as a stream, then reads as empty
    error = path + ": is a folder, not a script";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the script";
    return false;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  return Parse(buf.str(), path, out, error);
}

}  // namespace eng
