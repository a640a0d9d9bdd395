/*
 * Turns JSON recipe files into sprite recipes and answers look-ups by name. There are two ways in:
 * one parses every recipe at once, the other only notes where each recipe's text lies and parses
 * it at the first look-up. Both share the palette, the rule that the first definition of a name
 * wins, and a stamp hashed from the names and texts taken in. Colours are resolved while a recipe
 * is read, so the palettes it uses must be loaded before that. Problems are collected as messages
 * and a faulty value falls back to a default, so one mistake does not cost the rest of the recipe.
 */
#include "engine/render/SpriteCatalog.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// The instance and the flag below live in function-local statics, so they are built at first use
// and do not depend on the initialisation order of other source files.
std::unique_ptr<SpriteCatalog>& Slot() {
  static std::unique_ptr<SpriteCatalog> inst;
  return inst;
}
bool& LoadAssetsSlot() {
  static bool load = true;
  return load;
}

// Stands in for a colour that cannot be resolved, so that the layer still gets one and the mistake
// shows on screen.
constexpr Rgba kMagenta{255, 0, 255, 255};

// Just enough of JSON's grammar to find where a value starts and ends (strings, nesting), so a
// recipe can be located without being parsed; the JSON library parses it when it is read.
class Skim {
 public:
  // The value is the half-open range [begin, end) of offsets into the skimmed text. The key views
  // that same text, so a Member must not outlive it.
  struct Member {
    std::string_view key;  // still quoted
    size_t begin = 0, end = 0;
  };
  static constexpr size_t npos = std::string_view::npos;

  explicit Skim(std::string_view text) : t_(text) {}

  size_t Space(size_t p) const {
    while (p < t_.size() && (t_[p] == ' ' || t_[p] == '\n' || t_[p] == '\r' || t_[p] == '\t')) ++p;
    return p;
  }
  // The members of the object opening at `p`; false when it is not well formed. `end` is set
  // past its closing brace.
  bool Object(size_t p, std::vector<Member>& out, size_t& end) const {
    if (p >= t_.size() || t_[p] != '{') return false;
    p = Space(p + 1);
    // An empty object is handled here because the loop below insists on a key, which also makes it
    // refuse a trailing comma before the brace.
    if (p < t_.size() && t_[p] == '}') {
      end = p + 1;
      return true;
    }
    for (;;) {
      const size_t keyEnd = String(p);
      if (keyEnd == npos) return false;
      Member m;
      m.key = t_.substr(p, keyEnd - p);
      p = Space(keyEnd);
      if (p >= t_.size() || t_[p] != ':') return false;
      m.begin = Space(p + 1);
      m.end = Value(m.begin);
      if (m.end == npos) return false;
      // Members found before a fault stay in `out`, so a caller must discard the list when the
      // answer is false.
      out.push_back(m);
      p = Space(m.end);
      if (p >= t_.size()) return false;
      if (t_[p] == '}') {
        end = p + 1;
        return true;
      }
      if (t_[p] != ',') return false;
      p = Space(p + 1);
    }
  }

 private:
  // Past the closing quote of the string opening at `p`.
  size_t String(size_t p) const {
    if (p >= t_.size() || t_[p] != '"') return npos;
    for (++p; p < t_.size(); ++p) {
      if (t_[p] == '\\')
        ++p;
      else if (t_[p] == '"')
        return p + 1;
    }
    return npos;
  }
  size_t Value(size_t p) const {
    if (p >= t_.size()) return npos;
    if (t_[p] == '"') return String(p);
    if (t_[p] == '{' || t_[p] == '[') {
      // Acts as a stack of the closing brackets still owed. For {"a":[1]} it grows to "}" and then
      // "}]", and the value ends when the last one is popped; a bracket that does not match the
      // top makes the text malformed.
      std::string closers;
      for (; p < t_.size(); ++p) {
        const char c = t_[p];
        if (c == '"') {
          p = String(p);
          if (p == npos) return npos;
          // String() answers the position past the quote, and the loop's own ++p would then skip
          // one character, perhaps a closing bracket.
          --p;
        } else if (c == '{' || c == '[') {
          closers.push_back(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
          if (closers.empty() || closers.back() != c) return npos;
          closers.pop_back();
          if (closers.empty()) return p + 1;
        }
      }
      return npos;
    }
    size_t q = p;  // a number, true, false or null: checked when parsed
    while (q < t_.size() && std::string_view(",}] \n\r\t").find(t_[q]) == npos) ++q;
    // An empty run, as in {"a":,}, means that the value is absent.
    return q == p ? npos : q;
  }

  std::string_view t_;
};

std::optional<std::string> KeyText(std::string_view quoted) {
  // Without a backslash the text between the quotes is already the key, so the JSON parser is only
  // needed for escaped ones. The caller passes the quotes along, which is why two characters are
  // dropped.
  if (quoted.find('\\') == std::string_view::npos) return std::string(quoted.substr(1, quoted.size() - 2));
  const json j = json::parse(quoted, nullptr, false);
  if (!j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

void ReadPalette(const json& palette, const std::string& source, Palette& out,
                 std::vector<std::string>& problems) {
  for (auto it = palette.begin(); it != palette.end(); ++it) {
    // A palette entry must be a literal hex colour: it goes to ParseHexColor and not through
    // Palette::Resolve, so one entry cannot name another.
    auto c = it.value().is_string() ? ParseHexColor(it.value().get<std::string>()) : std::nullopt;
    if (c)
      out.Set(it.key(), *c);
    else
      problems.push_back(source + ": palette colour \"" + it.key() +
                         "\" must be \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
}

// Parses one recipe; every problem is reported with the sprite's name and the layer index.
class RecipeReader {
 public:
  // Keeps references to the palette and the problem list, so both must outlive the reader.
  RecipeReader(const Palette& palette, std::string where, std::vector<std::string>& problems)
      : palette_(palette), where_(std::move(where)), problems_(problems) {}

  SpriteRecipe Read(const std::string& name, const json& j) {
    SpriteRecipe r;
    r.name = name;
    if (j.is_string()) {  // shorthand: a single emoji
      SpriteLayer l;
      l.kind = LayerKind::Emoji;
      l.glyph = j.get<std::string>();
      l.w = r.width;
      l.h = r.height;
      r.layers.push_back(l);
      return r;
    }
    if (!j.is_object()) {
      Problem("a sprite is a string (one emoji) or an object");
      return r;
    }
    // The size is read before the layers because each layer's box starts out as the whole sprite.
    if (j.contains("size")) ReadSize(j["size"], r.width, r.height);
    if (j.contains("slice")) ReadFour(j["slice"], r.slice, "slice");
    if (j.contains("layers")) {
      const json& layers = j["layers"];
      if (!layers.is_array()) {
        Problem("\"layers\" must be an array");
      } else {
        for (size_t i = 0; i < layers.size(); ++i) {
          // Counted from 1 for the messages; 0 means that no layer is being read, and Problem()
          // then leaves the number out.
          layer_ = static_cast<int>(i) + 1;
          r.layers.push_back(ReadLayer(layers[i], r));
        }
        layer_ = 0;
      }
    } else {
      // Shorthand: the sprite's own keys describe its only layer.
      json single = j;
      // These two keys belong to the sprite, and ReadLayer would report them as unknown.
      single.erase("size");
      single.erase("slice");
      r.layers.push_back(ReadLayer(single, r));
    }
    return r;
  }

 private:
  void Problem(const std::string& what) {
    std::string msg = where_;
    if (layer_ > 0) msg += " layer " + std::to_string(layer_);
    problems_.push_back(msg + ": " + what);
  }

  float Number(const json& j, const char* key, float fallback) {
    // operator[] on a const json requires the key to exist, so contains() has to come first here
    // and in the other readers.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) {
      Problem(std::string("\"") + key + "\" must be a number");
      return fallback;
    }
    return j[key].get<float>();
  }

  bool Flag(const json& j, const char* key) {
    if (!j.contains(key)) return false;
    if (!j[key].is_boolean()) {
      Problem(std::string("\"") + key + "\" must be true or false");
      return false;
    }
    return j[key].get<bool>();
  }

  Rgba Color(const json& j, const char* what) {
    if (j.is_string()) {
      if (auto c = palette_.Resolve(j.get<std::string>())) return *c;
      Problem(std::string("unknown colour \"") + j.get<std::string>() + "\" in \"" + what + "\"");
    } else {
      Problem(std::string("\"") + what + "\" must be a colour name or \"#RRGGBB\"");
    }
    return kMagenta;
  }

  void ReadSize(const json& j, float& w, float& h) {
    if (j.is_number()) {
      w = h = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
      w = j[0].get<float>();
      h = j[1].get<float>();
    } else {
      Problem("\"size\" must be a number or [width, height]");
    }
    // Also catches sizes that were read correctly but are not usable. Both sides are replaced
    // together: [0, 64] becomes 128 by 128, not 128 by 64.
    if (w <= 0 || h <= 0) {
      Problem("\"size\" must be positive");
      w = h = 128;
    }
  }

  // One number fills all four entries, so a "slice" of 12 means 12 on every side. On a wrong type
  // `out` is left as it was, so callers put their defaults in it beforehand.
  void ReadFour(const json& j, float out[4], const char* key) {
    if (j.is_number()) {
      out[0] = out[1] = out[2] = out[3] = j.get<float>();
    } else if (j.is_array() && j.size() == 4 &&
               std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); })) {
      for (int i = 0; i < 4; ++i) out[i] = j[static_cast<size_t>(i)].get<float>();
    } else {
      Problem(std::string("\"") + key + "\" must be a number or [left, top, right, bottom]");
    }
  }

  // Reads the keys in a fixed order because later defaults depend on earlier results: the kind and
  // the final box come first, then the colours, then the measures derived from the box. A wrong
  // value is reported and reading goes on, so one pass lists all the problems it finds in the
  // layer.
  SpriteLayer ReadLayer(const json& j, const SpriteRecipe& r) {
    SpriteLayer l;
    l.w = r.width;
    l.h = r.height;
    if (!j.is_object()) {
      Problem("a layer must be an object");
      return l;
    }
    // Any key read below must also be listed here, or recipes that use it are reported. An unknown
    // key is only a message, and the layer is still read.
    static const std::set<std::string> kKnown = {
        "shape",     "emoji",    "text",         "sprite", "rect",    "inset",     "offset", "fill",
        "gradient",  "outline",  "outlineWidth", "shadow", "opacity", "rotation",  "flipX",  "radius",
        "thickness", "start",    "sweep",        "points", "inner",   "direction", "tail",   "tailSize",
        "tailAt",    "vertices", "fontSize",     "bold",   "tint",    "gray",      "color"};
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!kKnown.count(it.key())) Problem("unknown key \"" + it.key() + "\"");

    if (j.contains("shape")) {
      static const std::map<std::string, LayerKind> kShapes = {
          {"rect", LayerKind::Rect},      {"roundrect", LayerKind::Rect}, {"circle", LayerKind::Circle},
          {"ellipse", LayerKind::Circle}, {"ring", LayerKind::Ring},      {"star", LayerKind::Star},
          {"bar", LayerKind::Bar},        {"bubble", LayerKind::Bubble},  {"triangle", LayerKind::Triangle},
          {"polygon", LayerKind::Polygon}};
      // A value that is not a string becomes an empty name, which is not in the table and so is
      // reported as an unknown shape; the kind then keeps its default.
      const std::string shape = j["shape"].is_string() ? j["shape"].get<std::string>() : "";
      auto it = kShapes.find(shape);
      if (it == kShapes.end())
        Problem("unknown shape \"" + shape + "\"");
      else
        l.kind = it->second;
    } else if (j.contains("emoji")) {
      l.kind = LayerKind::Emoji;
      l.glyph = j["emoji"].is_string() ? j["emoji"].get<std::string>() : "";
    } else if (j.contains("text")) {
      l.kind = LayerKind::Text;
      l.glyph = j["text"].is_string() ? j["text"].get<std::string>() : "";
    } else if (j.contains("sprite")) {
      l.kind = LayerKind::Sprite;
      l.glyph = j["sprite"].is_string() ? j["sprite"].get<std::string>() : "";
    } else {
      Problem("a layer needs \"shape\", \"emoji\", \"text\" or \"sprite\"");
    }
    if ((l.kind == LayerKind::Emoji || l.kind == LayerKind::Text || l.kind == LayerKind::Sprite) &&
        l.glyph.empty())
      Problem("empty glyph or sprite name");

    if (j.contains("rect")) {
      float box[4] = {0, 0, r.width, r.height};
      ReadFour(j["rect"], box, "rect");
      l.x = box[0];
      l.y = box[1];
      l.w = box[2];
      l.h = box[3];
    }
    if (j.contains("inset")) {
      float in[4] = {0, 0, 0, 0};
      // Applied on top of "rect", and "offset" follows. A rect of [0, 0, 128, 128] with an inset
      // of 8 gives x = y = 8 and w = h = 112; an offset of [0, 4] then moves y to 12 and leaves
      // the size alone.
      ReadFour(j["inset"], in, "inset");
      l.x += in[0];
      l.y += in[1];
      l.w -= in[0] + in[2];
      l.h -= in[1] + in[3];
    }
    if (j.contains("offset")) {
      const json& o = j["offset"];
      if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number()) {
        l.x += o[0].get<float>();
        l.y += o[1].get<float>();
      } else {
        Problem("\"offset\" must be [dx, dy]");
      }
    }
    // Checked after all three adjustments, since an inset can use up a box that was fine before.
    if (l.w <= 0 || l.h <= 0) Problem("the layer's box is empty");

    if (j.contains("fill")) {
      const json& f = j["fill"];
      // An array is always a gradient and never a colour given as numbers; its two entries are
      // colour names or hex strings.
      if (f.is_array()) {
        if (f.size() != 2) {
          Problem("a gradient \"fill\" is [from, to]");
        } else {
          SpriteGradient g;
          g.from = Color(f[0], "fill");
          g.to = Color(f[1], "fill");
          l.gradient = g;
        }
      } else {
        l.fill = Color(f, "fill");
      }
    }
    // Comes after "fill", so "color" wins over a plain fill when both are given.
    if (j.contains("color")) l.fill = Color(j["color"], "color");  // reads better for text layers
    if (j.contains("gradient")) {
      const std::string dir = j["gradient"].is_string() ? j["gradient"].get<std::string>() : "";
      // The direction is stored inside the gradient, which exists only if "fill" supplied two
      // colours; that is why "fill" is read first.
      if (!l.gradient)
        Problem("\"gradient\" needs a two-colour \"fill\"");
      else if (dir == "down")
        l.gradient->direction = SpriteGradient::Direction::Down;
      else if (dir == "right")
        l.gradient->direction = SpriteGradient::Direction::Right;
      else if (dir == "radial")
        l.gradient->direction = SpriteGradient::Direction::Radial;
      else
        Problem("\"gradient\" is \"down\", \"right\" or \"radial\"");
    }
    if (j.contains("outline")) {
      l.outline = Color(j["outline"], "outline");
      // An outline gets this width unless "outlineWidth" says otherwise, so the colour must be
      // handled before the next Number() call, which uses the current width as its fallback.
      l.outlineWidth = 4;
    }
    l.outlineWidth = Number(j, "outlineWidth", l.outlineWidth);
    if (j.contains("shadow")) {
      const json& s = j["shadow"];
      SpriteShadow sh;
      if (s.is_boolean()) {
        // With false, l.shadow is left unset; true takes the default shadow as it is.
        if (s.get<bool>()) l.shadow = sh;
      } else if (s.is_string()) {
        sh.color = Color(s, "shadow");
        l.shadow = sh;
      } else if (s.is_object()) {
        // Each part is optional, so an object that gives only "blur" keeps the default colour and
        // offset.
        if (s.contains("color")) sh.color = Color(s["color"], "shadow");
        if (s.contains("offset")) {
          const json& o = s["offset"];
          if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number()) {
            sh.dx = o[0].get<float>();
            sh.dy = o[1].get<float>();
          } else {
            Problem("the shadow's \"offset\" must be [dx, dy]");
          }
        }
        sh.blur = Number(s, "blur", sh.blur);
        l.shadow = sh;
      } else {
        Problem("\"shadow\" is true, a colour or {\"color\", \"offset\", \"blur\"}");
      }
    }
    l.opacity = std::clamp(Number(j, "opacity", 1.0f), 0.0f, 1.0f);
    l.rotation = Number(j, "rotation", 0);
    l.flipX = Flag(j, "flipX");
    // Defaults scale with the shorter side of the final box: a bubble of 128 by 64 gets a radius
    // of 16, and the thickness below becomes 9.6.
    l.radius = Number(j, "radius", l.kind == LayerKind::Bubble ? std::min(l.w, l.h) * 0.25f : 0.0f);
    l.thickness = Number(j, "thickness", std::min(l.w, l.h) * 0.15f);
    l.start = Number(j, "start", 0);
    l.sweep = Number(j, "sweep", 360);
    // The number is read as a float and truncated, so 5.9 gives 5 points.
    l.points = static_cast<int>(Number(j, "points", 5));
    l.inner = std::clamp(Number(j, "inner", 0.45f), 0.05f, 1.0f);
    // Both keys fill the same field, and "tail" hides "direction" when both are present.
    const char* dirKey = j.contains("tail") ? "tail" : "direction";
    if (j.contains(dirKey)) {
      l.direction = j[dirKey].is_string() ? j[dirKey].get<std::string>() : "";
      if (l.direction != "up" && l.direction != "down" && l.direction != "left" && l.direction != "right")
        Problem(std::string("\"") + dirKey + "\" is \"up\", \"down\", \"left\" or \"right\"");
    } else if (l.kind == LayerKind::Bubble) {
      l.direction = "down";
    }
    l.tailSize = Number(j, "tailSize", std::min(l.w, l.h) * 0.22f);
    l.tailAt = std::clamp(Number(j, "tailAt", 0.5f), 0.0f, 1.0f);
    if (j.contains("vertices")) {
      const json& v = j["vertices"];
      // Once false, `ok` stays false, so nothing is added after the first bad point, though the
      // points before it remain. Coordinates are stored flat as x, y pairs: three vertices make
      // six floats.
      bool ok = v.is_array() && v.size() >= 3;
      for (const json& p : v) {
        ok = ok && p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        if (ok) {
          l.vertices.push_back(p[0].get<float>());
          l.vertices.push_back(p[1].get<float>());
        }
      }
      if (!ok) Problem("\"vertices\" is a list of at least three [x, y]");
    } else if (l.kind == LayerKind::Polygon) {
      Problem("a polygon needs \"vertices\"");
    }
    l.fontSize = Number(j, "fontSize", 0);
    l.bold = Flag(j, "bold");
    if (j.contains("tint")) l.tint = Color(j["tint"], "tint");
    l.gray = Flag(j, "gray");
    // Glyphs and nested sprites bring their own picture or text, so only drawn shapes are required
    // to have a fill, gradient or outline.
    const bool shape = l.kind != LayerKind::Emoji && l.kind != LayerKind::Sprite && l.kind != LayerKind::Text;
    if (shape && !l.fill && !l.gradient && !l.outline) Problem("a shape needs a \"fill\" or an \"outline\"");
    return l;
  }

  const Palette& palette_;
  std::string where_;
  std::vector<std::string>& problems_;
  int layer_ = 0;
};

}  // namespace

// Builds the catalog at the first call and, unless Reset() turned loading off, indexes the asset
// folder without parsing its recipes.
SpriteCatalog& SpriteCatalog::Inst() {
  if (!Slot()) {
    Slot() = std::make_unique<SpriteCatalog>();
    if (LoadAssetsSlot()) {
      Slot()->SetOverrideFolder(Assets::Path("sprites/override"));
      Slot()->IndexFolder(Assets::Path("sprites"));
    }
  }
  return *Slot();
}

// Destroys the catalog, so references from Inst() and recipe pointers from Find() are invalid
// afterwards. The flag takes effect when the next Inst() call builds a new one.
void SpriteCatalog::Reset(bool loadAssets) {
  Slot().reset();
  LoadAssetsSlot() = loadAssets;
}

// Collects the .json files below `dir` with their texts, for both loading and indexing. A missing
// folder yields one problem and no texts, so the callers simply have nothing to go through.
std::vector<std::string> SpriteCatalog::ReadFolder(const std::string& dir,
                                                   std::vector<SourceText>& texts) const {
  std::vector<std::string> problems;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    problems.push_back("sprite folder " + dir + " is missing");
    return problems;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); ++it) {
    // Stops the walk from entering any folder of this name, at whatever depth, so JSON files in
    // there are not taken as recipes.
    if (it->is_directory() && it->path().filename() == "override") {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());  // a stable order for "defined twice" messages
  for (const fs::path& f : files) {
    std::string text;
    Assets::ReadFile(f.string(), text);  // unreadable: empty, reported as malformed
    // The name is relative to the folder and uses forward slashes on every platform, which keeps
    // messages and the stamp independent of where the folder lies.
    texts.push_back({fs::relative(f, dir).generic_string(), std::move(text)});
  }
  return problems;
}

std::vector<std::string> SpriteCatalog::LoadFolder(const std::string& dir) {
  std::vector<SourceText> texts;
  std::vector<std::string> problems = ReadFolder(dir, texts);
  // Palettes first, so any file may use any colour.
  for (const SourceText& t : texts) {
    // A cheap text search that avoids parsing files without a palette twice; a match inside some
    // other string only costs a parse.
    if (t.text.find("\"palette\"") == std::string::npos) continue;
    const json j = json::parse(t.text, nullptr, false);
    if (j.is_object() && j.contains("palette") && j["palette"].is_object())
      ReadPalette(j["palette"], t.name, palette_, problems);
  }
  // LoadText skips the palettes, as they were taken in by the loop above.
  for (const SourceText& t : texts) LoadText(t.text, t.name, problems);
  for (const std::string& p : problems) Log::Error("sprites: " + p);
  return problems;
}

std::vector<std::string> SpriteCatalog::IndexFolder(const std::string& dir) {
  std::vector<SourceText> texts;
  std::vector<std::string> problems = ReadFolder(dir, texts);
  for (SourceText& t : texts) {
    // Each name and text is hashed on top of the previous stamp, so the result depends on the
    // contents and on the sorted order. It must happen before the move below empties `t`.
    stamp_ = Hash64(t.text, Hash64(t.name, stamp_));
    texts_.push_back(std::move(t));
    Index(texts_.size() - 1, problems);
  }
  for (const std::string& p : problems) Log::Error("sprites: " + p);
  return problems;
}

// Records where each recipe of one text lies without parsing it. Colours are not resolved here, so
// a recipe may use a palette from a file that is indexed later, provided it is looked up after
// that.
void SpriteCatalog::Index(size_t text, std::vector<std::string>& problems) {
  const std::string& source = texts_[text].name;
  // This view and the Skim members point into texts_, which must not grow while this method runs.
  const std::string_view body = texts_[text].text;
  const Skim skim(body);
  std::vector<Skim::Member> top;
  size_t end = 0;
  // Only white space may follow the closing brace, otherwise the whole file is refused.
  if (!skim.Object(skim.Space(0), top, end) || skim.Space(end) != body.size()) {
    problems.push_back(source + ": not a JSON object (malformed file)");
    return;
  }
  // Checked whole before anything is taken from it, as a file that does not parse gives nothing.
  std::vector<Skim::Member> sprites;
  const json* palette = nullptr;
  json paletteJson;
  for (const Skim::Member& m : top) {
    const std::optional<std::string> key = KeyText(m.key);
    if (key == "palette") {
      paletteJson = json::parse(body.substr(m.begin, m.end - m.begin), nullptr, false);
      if (paletteJson.is_discarded()) {
        problems.push_back(source + ": not a JSON object (malformed file)");
        return;
      }
      if (paletteJson.is_object()) palette = &paletteJson;
    } else if (key != "sprites") {
      problems.push_back(source + ": unknown top-level key \"" + key.value_or("?") +
                         "\" (use \"palette\" and \"sprites\")");
    } else if (size_t e = 0; !skim.Object(m.begin, sprites, e)) {
      // An opening brace means a broken object, which voids the file; any other value is merely of
      // the wrong type, and the rest of the file still counts.
      if (body[m.begin] == '{') {
        problems.push_back(source + ": not a JSON object (malformed file)");
        return;
      }
      problems.push_back(source + ": \"sprites\" must be an object of name: recipe");
    }
  }
  if (palette) ReadPalette(*palette, source, palette_, problems);
  for (const Skim::Member& m : sprites) {
    const std::optional<std::string> name = KeyText(m.key);
    if (!name) {
      problems.push_back(source + ": not a JSON object (malformed file)");
      continue;
    }
    if (Defined(*name, source, problems)) continue;
    // Holds an index and offsets instead of pointers, so the entry stays valid when texts_ grows
    // for later files.
    pending_.emplace(*name, Pending{text, m.begin, m.end});
  }
}

// Looks among the parsed and the pending recipes, so a clash is noticed whichever way the first
// one came in. The earlier definition stays, and the message names its source.
bool SpriteCatalog::Defined(std::string_view name, const std::string& source,
                            std::vector<std::string>& problems) const {
  std::string first;
  if (auto old = recipes_.find(name); old != recipes_.end())
    first = old->second.source;
  else if (auto p = pending_.find(name); p != pending_.end())
    first = texts_[p->second.text].name;
  else
    return false;
  problems.push_back(source + ": sprite \"" + std::string(name) + "\" is already defined in " + first);
  return true;
}

void SpriteCatalog::LoadText(std::string_view text, const std::string& source,
                             std::vector<std::string>& problems) {
  stamp_ = Hash64(text, Hash64(source, stamp_));
  // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
  // next.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problems.push_back(source + ": not a JSON object (malformed file)");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "palette") continue;
    if (it.key() != "sprites") {
      problems.push_back(source + ": unknown top-level key \"" + it.key() +
                         "\" (use \"palette\" and \"sprites\")");
      continue;
    }
    if (!it.value().is_object()) {
      problems.push_back(source + ": \"sprites\" must be an object of name: recipe");
      continue;
    }
    for (auto s = it.value().begin(); s != it.value().end(); ++s) {
      if (Defined(s.key(), source, problems)) continue;
      // The recipe is read at once, so its colours must already be in palette_; LoadFolder sees to
      // that by going through the palettes first.
      RecipeReader reader(palette_, source + ": sprite \"" + s.key() + "\"", problems);
      SpriteRecipe r = reader.Read(s.key(), s.value());
      r.source = source;
      recipes_.emplace(s.key(), std::move(r));
    }
  }
}

// Parses a pending recipe at its first look-up and moves it from pending_ to recipes_, so although
// the method is const it changes the catalog. Its problems are logged once, because later calls
// find the finished recipe. Null means that the name is unknown or its text is not valid JSON.
const SpriteRecipe* SpriteCatalog::Find(std::string_view name) const {
  if (auto it = recipes_.find(name); it != recipes_.end()) return &it->second;
  auto pending = pending_.find(name);
  if (pending == pending_.end()) return nullptr;
  const SourceText& src = texts_[pending->second.text];
  const std::string where = src.name + ": sprite \"" + pending->first + "\"";
  const json j = json::parse(
      std::string_view(src.text).substr(pending->second.begin, pending->second.end - pending->second.begin),
      nullptr, false);
  if (j.is_discarded()) {  // the file does not parse: like a malformed file, it gives nothing
    Log::Error("sprites: " + where + ": not valid JSON (malformed file)");
    // Dropping the entry makes later look-ups answer null without parsing or logging again;
    // Names() no longer lists it either.
    pending_.erase(pending);
    return nullptr;
  }
  std::vector<std::string> problems;
  SpriteRecipe r = RecipeReader(palette_, where, problems).Read(pending->first, j);
  r.source = src.name;
  for (const std::string& p : problems) Log::Error("sprites: " + p);
  auto read = recipes_.emplace(pending->first, std::move(r)).first;
  // Erased last, because the lines above still read the name from this entry.
  pending_.erase(pending);
  return &read->second;
}

// Collects a recipe and all the sprites its layers refer to, directly or through others; names
// that are not found are skipped.
void SpriteCatalog::Gather(std::string_view name, SpriteRecipeSet& out) const {
  if (out.Contains(name)) return;
  const SpriteRecipe* r = Find(name);
  if (!r) return;
  // Added before its layers are followed, so sprites that refer to each other in a circle stop at
  // the Contains() check. `r` is still used after nested Find() calls have inserted into recipes_,
  // so that container must keep its elements in place.
  out.Add(*r);
  for (const SpriteLayer& l : r->layers)
    if (l.kind == LayerKind::Sprite) Gather(l.glyph, out);
}

std::string SpriteCatalog::OverridePath(std::string_view name) const {
  if (overrideDir_.empty() || name.empty()) return {};
  // Names are relative paths; refuse ones that climb out of the folder.
  if (name.find("..") != std::string_view::npos) return {};
  std::string path = overrideDir_ + "/" + std::string(name) + ".png";
  std::error_code ec;
  // The error_code overload makes a failed check count as no override instead of throwing.
  return fs::is_regular_file(path, ec) ? path : std::string();
}

// The recipe's size comes first; the override picture is measured only when no recipe has the
// name. That loads the whole image just to read its dimensions, and on failure `width` and
// `height` are left untouched.
bool SpriteCatalog::NativeSize(std::string_view name, float& width, float& height) const {
  if (const SpriteRecipe* r = Find(name)) {
    width = r->width;
    height = r->height;
    return true;
  }
  const std::string png = OverridePath(name);
  if (png.empty()) return false;
  SDL_Surface* s = IMG_Load(png.c_str());
  if (!s) return false;
  width = static_cast<float>(s->w);
  height = static_cast<float>(s->h);
  SDL_FreeSurface(s);
  return true;
}

// Answers true once per name, so a caller that looks up a missing sprite every frame can report it
// a single time.
bool SpriteCatalog::FirstReportOfMissing(std::string_view name) {
  if (reported_.count(name)) return false;
  reported_.emplace(name);
  return true;
}

// Pending recipes are listed without being parsed. A name is in only one of the two maps, as
// Defined() refuses duplicates and Find() moves entries across, so the list has no repeats.
std::vector<std::string> SpriteCatalog::Names() const {
  std::vector<std::string> names;
  names.reserve(recipes_.size() + pending_.size());
  for (const auto& [name, r] : recipes_) names.push_back(name);
  for (const auto& [name, p] : pending_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng
