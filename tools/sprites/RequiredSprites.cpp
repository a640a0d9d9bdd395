/*
 * Gathers the sprite names the game needs, each with the place that asks for it, and notes
 * whatever is wrong with the sources. Collect runs one TableReader per language folder, then adds
 * the names of the fixed list, which ParseList cuts into lines and Expand unfolds. Each table step
 * loads its JSON, walks the rows and passes names to Need, which files an empty one as a problem
 * instead. A table that fails is noted and the others still run, so one call reports as much as it
 * can. Names are not made unique here.
 */
#include "tools/sprites/RequiredSprites.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sprites {

namespace {

using json = nlohmann::json;

// Fails only when the file cannot be opened, and then leaves out alone; an empty file succeeds
// with an empty string.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// The row array of a table file, or null with a problem noted.
const json* Rows(const json& doc, const std::string& source, std::vector<std::string>& problems) {
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) {
    problems.push_back(source + ": no \"data\" array");
    return nullptr;
  }
  // Points into doc, so the caller must keep the document alive and unchanged while it walks the
  // rows.
  return &doc["data"];
}

// A missing key and a value that is not a string both give an empty string, which Need then
// reports as a problem.
std::string Text(const json& row, const char* key) {
  return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

// Text for messages and map keys. A number is written out, 12 as "12"; a string is taken directly
// because dump() would put quotes round it.
std::string Id(const json& row) {
  if (!row.contains("id")) return "?";
  return row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump();
}

// Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so "硬币", six bytes long,
// counts as 2.
size_t CodePoints(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// Reads the tables of one language. It appends to the caller's two vectors by reference, so they
// must outlive it; the lookup maps belong to the one reader and never mix languages.
class TableReader {
 public:
  TableReader(std::string root, std::string lang, std::vector<SpriteNeed>& out, std::vector<std::string>& problems)
      : root_(std::move(root)), lang_(std::move(lang)), out_(out), problems_(problems) {}

  // SignIn must come after Staff and Outfits: it looks rewards up in the maps those two fill, and
  // before them would report staff rewards as unknown.
  void ReadAll() {
    Restaurants();
    Dishes();
    Staff();
    Outfits();
    Decorations();
    Crops();
    Guests();
    SignIn();
  }

 private:
  bool Load(const char* table, json& doc, std::string& source) {
    // Set before anything can fail, so the problem messages can name the table. The root is left
    // out of it to keep them short.
    source = "Data/" + lang_ + "/" + table + ".json";
    std::string text;
    if (!ReadFile(root_ + "/" + source, text)) {
      problems_.push_back(source + " cannot be read");
      return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw that would stop the other tables.
    doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
      problems_.push_back(source + " is not valid JSON");
      return false;
    }
    return true;
  }

  void Need(const std::string& name, const std::string& where) {
    if (name.empty())
      problems_.push_back(where + " is empty");
    else
      out_.push_back({name, where});
  }

  void Restaurants() {
    json doc;
    std::string src;
    if (!Load("Restaurant", doc, src)) return;
    const json* rows = Rows(doc, src, problems_);
    if (!rows) return;
    for (const json& r : *rows) Need(Text(r, "icon"), src + " level " + (r.contains("level") ? r["level"].dump() : "?") + " icon");
    // The level window paints every star with badge colour level index / 5 + 1.
    const int colours = rows->empty() ? 0 : (static_cast<int>(rows->size()) - 1) / 5 + 1;
    // Rows are numbered from 0 here: 7 rows end at index 6, and 6 / 5 + 1 = 2 colours. The count
    // is taken from the table's length, so added levels bring in their badges by themselves.
    for (int g = 1; g <= colours; ++g) {
      Need("level_" + std::to_string(g), src + " star badge colour " + std::to_string(g));
      Need("level_" + std::to_string(g) + "_bg", src + " star badge colour " + std::to_string(g));
    }
  }

  void Dishes() {
    json doc;
    std::string src;
    if (!Load("Dish", doc, src)) return;
    if (const json* rows = Rows(doc, src, problems_))
      for (const json& r : *rows) Need(Text(r, "dishIcon"), src + " " + Id(r) + " dishIcon");
  }

  void Staff() {
    json doc;
    std::string src;
    if (!Load("Staff", doc, src)) return;
    const json* rows = Rows(doc, src, problems_);
    if (!rows) return;
    for (const json& r : *rows) {
      const std::string id = Id(r);
      Need(Text(r, "icon"), src + " " + id + " icon");
      Need(Text(r, "defaultCloth"), src + " " + id + " defaultCloth");
      // Kept by staff id for SignIn, whose rewards name only the id. This and icon_ are filled
      // together, so an id found in one is in the other.
      defaultCloth_[id] = Text(r, "defaultCloth");
      icon_[id] = Text(r, "icon");
      // This outfit is optional, so it is tested first; Need would report the empty name as a
      // problem.
      if (!Text(r, "cloth").empty()) Need(Text(r, "cloth"), src + " " + id + " cloth");
      if (r.contains("typeIcon") && r["typeIcon"].is_number_integer()) {
        // A typeIcon of 2 asks for staff_Bg2 and for staff_icon2_0 to staff_icon2_3.
        const std::string k = std::to_string(r["typeIcon"].get<int>());
        Need("staff_Bg" + k, src + " " + id + " typeIcon");
        for (int t = 0; t <= 3; ++t) Need("staff_icon" + k + "_" + std::to_string(t), src + " " + id + " typeIcon");
      }
    }
  }

  void Outfits() {
    json doc;
    std::string src;
    if (!Load("Cloth", doc, src)) return;
    if (const json* rows = Rows(doc, src, problems_))
      for (const json& r : *rows) {
        Need(Id(r), src + " " + Id(r) + " id (the outfit's picture)");
        Need(Text(r, "icon"), src + " " + Id(r) + " icon");
        clothIcon_[Id(r)] = Text(r, "icon");
      }
  }

  void Decorations() {
    json parts, decos;
    std::string partSrc, decoSrc;
    if (!Load("DecorationPart", parts, partSrc) || !Load("Decoration", decos, decoSrc)) return;
    std::map<std::string, std::pair<int, int>> slotOf;  // decoration id -> (room, type)
    if (const json* rows = Rows(parts, partSrc, problems_))
      for (const json& p : *rows) {
        if (!p.contains("decorationes") || !p["decorationes"].is_array()) continue;
        // The default -1 matches no case in StoolNames, so a part lacking its room or type asks
        // for no stools.
        const int room = p.value("room", -1), type = p.value("type", -1);
        for (const json& d : p["decorationes"])
          if (d.is_string()) slotOf[d.get<std::string>()] = {room, type};
      }
    const json* rows = Rows(decos, decoSrc, problems_);
    if (!rows) return;
    for (const json& r : *rows) {
      const std::string id = Id(r), icon = Text(r, "icon");
      const std::string where = decoSrc + " " + id;
      Need(icon, where + " icon");
      // The furniture in the scene: the icon name without "_icon".
      const std::string piece = ReplaceAll(icon, "_icon", "");
      // An empty icon was already reported by the Need above; the test avoids a second problem for
      // the same row.
      if (!piece.empty()) Need(piece, where + " furniture");
      // A decoration that no part lists has no slot, and so no stools to ask for.
      if (auto it = slotOf.find(id); it != slotOf.end())
        for (const std::string& stool : RequiredSprites::StoolNames(it->second.first, it->second.second, icon))
          Need(stool, where + " stool");
    }
  }

  void Crops() {
    json doc;
    std::string src;
    if (!Load("Crop", doc, src)) return;
    const json* rows = Rows(doc, src, problems_);
    if (!rows) return;
    for (const json& r : *rows) {
      // Crop 3 gives the stem "crop_3" and names such as crop_3_seed and crop_3_life_0.
      const std::string id = Id(r), stem = "crop_" + id;
      for (const char* suffix : {"_seed", "_seedLock", "_life_0", "_life_1", "_life_2"})
        Need(stem + suffix, src + " crop " + id);
    }
  }

  void Guests() {
    json doc;
    std::string src;
    if (!Load("Guest", doc, src)) return;
    if (const json* rows = Rows(doc, src, problems_))
      for (const json& r : *rows) Need(Text(r, "res"), src + " " + Id(r) + " res (the guest's figure)");
  }

  // Rewards of the sign-in strip: currencies use fixed icons; outfits and staff show their
  // picture (the outfit, or the staff member's default outfit) and their icon.
  void SignIn() {
    json doc;
    std::string src;
    if (!Load("SignIn", doc, src)) return;
    const json* rows = Rows(doc, src, problems_);
    if (!rows) return;
    for (const json& r : *rows) {
      const std::string type = Text(r, "type"), where = src + " day " + Id(r);
      // The length tells currencies from ids: the words have two characters, so a longer currency
      // word would be taken for a staff id and reported below. A missing type counts 0 and is
      // skipped too.
      if (CodePoints(type) <= 2) continue;  // a currency word ("硬币", "粮票")
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      if (type.rfind("cloth", 0) == 0) {
        Need(type, where + " outfit");
        if (auto it = clothIcon_.find(type); it != clothIcon_.end()) Need(it->second, where + " outfit icon");
      } else if (auto it = defaultCloth_.find(type); it != defaultCloth_.end()) {
        Need(it->second, where + " staff picture");
        // The key is certain to exist, as Staff stores both entries for each id, so the operator
        // adds nothing to the map.
        Need(icon_[type], where + " staff icon");
      } else {
        problems_.push_back(where + ": reward \"" + type + "\" is no outfit and no staff member");
      }
    }
  }

  std::string root_, lang_;
  std::vector<SpriteNeed>& out_;
  std::vector<std::string>& problems_;
  // All keyed by the table's id; when an id occurs twice, the later row wins.
  std::map<std::string, std::string> defaultCloth_, icon_, clothIcon_;
};

}  // namespace

// Unfolds the first group and leaves the rest to a recursive call, so the last group varies
// fastest: "a{0..1}_{x,y}" gives a0_x, a0_y, a1_x, a1_y. The caller must pass error empty, because
// its being empty is what marks success here.
std::vector<std::string> RequiredSprites::Expand(const std::string& pattern, std::string& error) {
  const size_t open = pattern.find('{');
  if (open == std::string::npos) {
    if (pattern.find('}') != std::string::npos) error = "a '}' without '{' in \"" + pattern + "\"";
    // This ends the recursion. An empty rest must still give one empty string, or a pattern ending
    // in a group would yield no names.
    return error.empty() ? std::vector<std::string>{pattern} : std::vector<std::string>{};
  }
  const size_t close = pattern.find('}', open);
  if (close == std::string::npos) {
    error = "a '{' without '}' in \"" + pattern + "\"";
    return {};
  }
  const std::string body = pattern.substr(open + 1, close - open - 1);
  std::vector<std::string> values;
  if (const size_t dots = body.find(".."); dots != std::string::npos) {
    int from = 0, to = 0;
    try {
      size_t used = 0;
      from = std::stoi(body.substr(0, dots), &used);
      // stoi stops at the first character that is no digit, so the used length is compared to
      // refuse "1x..3". The throw lands in the same catch as stoi's own.
      if (used != dots) throw std::invalid_argument("from");
      const std::string rest = body.substr(dots + 2);
      to = std::stoi(rest, &used);
      if (used != rest.size()) throw std::invalid_argument("to");
    } catch (const std::exception&) {
      error = "\"{" + body + "}\" is not a range of two integers";
      return {};
    }
    // Keeps a typing slip from flooding the list; a group holds at most 1001 values.
    if (to < from || to - from > 1000) {
      error = "\"{" + body + "}\" counts down or is too long";
      return {};
    }
    // Numbers are written without padding, so "{01..03}" gives 1, 2 and 3.
    for (int v = from; v <= to; ++v) values.push_back(std::to_string(v));
  } else {
    std::stringstream ss(body);
    for (std::string v; std::getline(ss, v, ',');) values.push_back(v);
    // getline yields no last piece after a closing comma, hence the separate look at the end. An
    // empty body gives no values, so back() is not called on an empty string.
    if (values.empty() || body.back() == ',') {
      error = "\"{" + body + "}\" has an empty choice";
      return {};
    }
  }
  std::vector<std::string> out;
  const std::string head = pattern.substr(0, open);
  for (const std::string& v : values)
    for (const std::string& tail : Expand(pattern.substr(close + 1), error)) out.push_back(head + v + tail);
  // An error in a later group surfaces only in the recursion; the names are then dropped as a
  // whole.
  return error.empty() ? out : std::vector<std::string>{};
}

std::vector<SpriteNeed> RequiredSprites::ParseList(const std::string& text, const std::string& source,
                                                   std::vector<std::string>& problems) {
  std::vector<SpriteNeed> out;
  std::stringstream ss(text);
  int lineNo = 0;
  for (std::string line; std::getline(ss, line);) {
    ++lineNo;
    // The comment goes before the trimming, so "name  # note" leaves just the name and a line that
    // is all comment counts as blank.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // The list is read in binary, so "\r" is stripped here for files with Windows line ends.
    const size_t b = line.find_first_not_of(" \t\r");
    if (b == std::string::npos) continue;
    line = line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
    const std::string where = source + ":" + std::to_string(lineNo);
    if (line.find_first_of(" \t") != std::string::npos) {
      problems.push_back(where + ": one name a line (\"" + line + "\")");
      continue;
    }
    std::string error;
    const std::vector<std::string> names = Expand(line, error);
    // Expand returns no names on an error, so the bad line adds nothing and the next lines are
    // still read.
    if (!error.empty()) problems.push_back(where + ": " + error);
    for (const std::string& n : names) out.push_back({n, where});
  }
  return out;
}

std::vector<std::string> RequiredSprites::StoolNames(int room, int type, const std::string& icon) {
  const std::string stem = ReplaceAll(icon, "table", "stool");
  // In room 1, type 7 with the icon "table_a" gives "stool_aU" and "stool_aD".
  if (room == 1 && type >= 5 && type <= 10) return {stem + "U", stem + "D"};  // dining tables of four
  // Ten names: one for each of the eight seats, plus a "_bg" picture for the first and the last.
  if (room == 1 && type >= 19 && type <= 26) {                                // long tables of eight
    std::vector<std::string> out;
    for (int i = 1; i <= 8; ++i) out.push_back(stem + "_" + std::to_string(i));
    out.push_back(stem + "_1_bg");
    out.push_back(stem + "_8_bg");
    return out;
  }
  if (room == 0 && (type == 4 || type == 5)) return {stem};  // waiting benches at the door
  return {};
}

std::vector<SpriteNeed> RequiredSprites::Collect(const std::string& assetsRoot, const std::vector<std::string>& languages,
                                                 std::vector<std::string>& problems) {
  std::vector<SpriteNeed> out;
  // A new reader for each language starts with empty maps, so a reward is checked against the
  // tables of its own folder.
  for (const std::string& lang : languages) TableReader(assetsRoot, lang, out, problems).ReadAll();
  std::string text;
  const std::string list = "sprites/required.txt";
  if (!ReadFile(assetsRoot + "/" + list, text)) {
    problems.push_back(list + " cannot be read");
  } else {
    for (SpriteNeed& n : ParseList(text, list, problems)) out.push_back(std::move(n));
  }
  return out;
}

}  // namespace sprites
