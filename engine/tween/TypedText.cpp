#include "engine/tween/TypedText.h"

#include <vector>

namespace eng {
namespace {
// Length of the UTF-8 sequence starting with this byte (1 for stray continuation bytes,
// so broken text still advances).
size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// A rich-text tag at `i`: "<name>", "<name=value>" or "</name>" with a plain ASCII name.
// Returns its length, 0 when `<` starts no tag (then it is an ordinary character).
size_t TagAt(std::string_view text, size_t i, std::string_view& name, bool& closing) {
  if (text[i] != '<') return 0;
  size_t j = i + 1;
  closing = j < text.size() && text[j] == '/';
  if (closing) ++j;
  const size_t nameStart = j;
  while (j < text.size() && ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= 'A' && text[j] <= 'Z'))) ++j;
  if (j == nameStart) return 0;
  name = text.substr(nameStart, j - nameStart);
  if (!closing && j < text.size() && text[j] == '=') {
    while (j < text.size() && text[j] != '>' && text[j] != '<') ++j;
  }
  if (j >= text.size() || text[j] != '>') return 0;
  return j - i + 1;
}
}  // namespace

size_t TypedText::VisibleLength(std::string_view text, bool richText) {
  size_t count = 0;
  std::string_view name;
  bool closing = false;
  for (size_t i = 0; i < text.size();) {
    if (richText) {
      if (size_t tag = TagAt(text, i, name, closing)) {
        i += tag;
        continue;
      }
    }
    i += Utf8Length(static_cast<unsigned char>(text[i]));
    ++count;
  }
  return count;
}

std::string TypedText::Prefix(std::string_view text, size_t count, bool richText) {
  std::string out;
  std::vector<std::string_view> open;
  std::string_view name;
  bool closing = false;
  size_t shown = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (richText) {
      if (size_t tag = TagAt(text, i, name, closing)) {
        // Tags right after the last shown character are kept only if they close something,
        // so the cut never leaves an empty opened span behind.
        if (shown >= count && !closing) break;
        out.append(text.substr(i, tag));
        if (closing) {
          for (size_t k = open.size(); k-- > 0;)
            if (open[k] == name) {
              open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
              break;
            }
        } else {
          open.push_back(name);
        }
        i += tag;
        continue;
      }
    }
    if (shown >= count) break;
    const size_t len = Utf8Length(static_cast<unsigned char>(text[i]));
    out.append(text.substr(i, len));
    i += len;
    ++shown;
  }
  for (size_t k = open.size(); k-- > 0;) {
    out += "</";
    out.append(open[k]);
    out += '>';
  }
  return out;
}

}  // namespace eng
