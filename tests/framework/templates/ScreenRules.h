#pragma once
// Rules every screen of the game keeps, checked on made trees (a window or scene template,
// or the running game): what a player reads comes from the language table, every text fits
// its box, and every button a player sees can be tapped over its whole face. Each finding is
// one line naming the template and the widget, so a failing window says what to change.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/interact/Button.h"
#include "engine/render/TextLayout.h"

namespace screen_rules {

// "Root/A/B" from `root` down to the node.
inline std::string PathOf(const eng::Node* n, const eng::Node* root) {
  std::string path = n->Name();
  for (const eng::Node* p = n; p != root && p->Parent();) {
    p = p->Parent();
    path = p->Name() + "/" + path;
  }
  return path;
}

// Whether a UTF-8 text holds a word: a Latin, Vietnamese, Chinese (any alphabetic) letter.
// Digits, punctuation, arrows, math signs and emoji are not words ("00:00", "+0", "×2").
inline bool HasLetters(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int len = 1;
    if (c >= 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      len = 2;
      cp = c & 0x1F;
    }
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) continue;  // ASCII and Latin-1 signs
    if (cp >= 0x2000 && cp <= 0x2BFF) continue;            // punctuation, arrows, math, shapes
    if (cp >= 0x3000 && cp <= 0x303F) continue;            // CJK punctuation
    if (cp >= 0xFF00 && cp <= 0xFF0F) continue;            // full-width punctuation
    if (cp >= 0x1F000) continue;                           // emoji and pictographs
    return true;
  }
  return false;
}

// Text widgets of a template (its JSON, inactive nodes and included templates too) that show
// a word of their own instead of a text from the language table. A text the code fills is
// left empty (or letter-free, such as "00:00") in the template. `file` reads a template's
// JSON by its name.
inline void FixedTexts(const nlohmann::json& node, const std::string& path, const std::string& templateName,
                       const std::function<nlohmann::json(const std::string&)>& file, std::vector<std::string>& found,
                       int depth = 0) {
  if (!node.is_object() || depth > 16) return;
  std::string here = path;
  if (node.contains("name") && node["name"].is_string())
    here = path.empty() ? node["name"].get<std::string>() : path + "/" + node["name"].get<std::string>();
  if (node.contains("template") && node["template"].is_string())
    FixedTexts(file(node["template"].get<std::string>()), path, templateName, file, found, depth + 1);
  if (node.contains("components") && node["components"].is_array()) {
    bool keyed = false;
    for (const auto& c : node["components"])
      if (c.value("type", "") == "LanguageCompoment") keyed = true;
    for (const auto& c : node["components"]) {
      if (c.value("type", "") != "Text" || !c.contains("text") || !c["text"].is_string()) continue;
      const std::string text = c["text"].get<std::string>();
      if (keyed || !HasLetters(text)) continue;
      found.push_back("template " + templateName + ": widget \"" + here + "\" shows the fixed text \"" + text +
                      "\"; give it a LanguageCompoment with a key of the language table, or leave the text "
                      "empty when the code fills it");
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const auto& child : node["children"]) FixedTexts(child, here, templateName, file, found, depth + 1);
}

// Whether `text`, set in `style`, fits a box of `box` reference units at the text size in use
// (eng::TextLayout::TextScale), laid out as the game lays it out on the reference canvas:
// "" when it fits, else how it spills over. A box side of 0 is unbounded.
inline std::string Overflow(std::string_view text, const eng::TextStyle& style, eng::Vec2 box) {
  if (text.empty()) return "";
  const eng::TextLines laid = eng::TextLayout::Layout(text, style, 1.0f, box.x, box.y);
  if (laid.fits) return "";
  std::string why;
  if (box.x > 0 && static_cast<float>(laid.width) > box.x + 0.5f)
    why = std::to_string(laid.width) + " wide in a box " + std::to_string(static_cast<int>(box.x)) + " wide";
  if (box.y > 0 && static_cast<float>(laid.height) > box.y)
    why += (why.empty() ? "" : ", ") + std::to_string(laid.height) + " high in a box " +
           std::to_string(static_cast<int>(box.y)) + " high";
  if (why.empty()) why = "cut short (lines dropped or a character wider than the box)";
  return why + " (" + std::to_string(laid.lineCount) + (laid.lineCount == 1 ? " line" : " lines") + " at " +
         std::to_string(laid.fontPixels) + " px, its own size " + std::to_string(style.fontSize) +
         (style.bestFit ? ", shrinks to " + std::to_string(style.minSize) : std::string(", does not shrink")) +
         (style.wrap ? ", wraps" : ", one line") + ")";
}

// Where the ink of `text`, set in `style` in the rect of `node`, lands on the canvas (the
// bounds of its laid-out block, placed by the alignment as the text widget draws it).
inline eng::Rect InkRect(const eng::Node* node, std::string_view text, const eng::TextStyle& style) {
  const eng::Rect r = node->LocalRect();
  const eng::TextLines laid = eng::TextLayout::Layout(text, style, 1.0f, r.width, r.height);
  const float bw = static_cast<float>(laid.width), bh = static_cast<float>(laid.height);
  const float left = r.x + (r.width - bw) * style.HorizontalFactor();
  const float top = r.y + r.height - (r.height - bh) * style.VerticalFactor();
  const eng::Vec2 corners[4] = {{left, top - bh}, {left + bw, top - bh}, {left, top}, {left + bw, top}};
  eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (eng::Vec2 c : corners) {
    const eng::Vec2 p = eng::EventSystem::WorldToCanvas(node->TransformPoint(c));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Whether two inked rects share more than a sliver (a few units either way is a touch).
inline bool InkOverlaps(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 3 && h > 3;
}

inline bool IsWithin(const eng::Node* n, const eng::Node* ancestor) {
  for (; n; n = n->Parent())
    if (n == ancestor) return true;
  return false;
}

// Buttons below `root` that are shown and take touches, and whose face a tap does not
// reach everywhere: on a 3 × 3 grid over the button's rect the topmost touch target must
// hand the click to this button (or to a button set into it, as an arrow on a frame). A point where nothing takes touches (a room that is
// closed, a group that lets touches through) is not counted.
inline std::vector<std::string> CoveredButtons(const eng::EventSystem& events, const eng::Node* root,
                                               const std::string& where) {
  std::vector<std::string> found;
  std::vector<eng::Button*> buttons;
  root->GetComponentsInChildren(buttons, false);
  for (eng::Button* b : buttons) {
    if (!b->IsInteractable()) continue;
    eng::Node* node = b->GetNode();
    eng::Vec2 c[4];  // bottom-left, top-left, top-right, bottom-right
    node->WorldCorners(c);
    for (float fy : {0.2f, 0.5f, 0.8f}) {
      bool reported = false;
      for (float fx : {0.2f, 0.5f, 0.8f}) {
        eng::Vec2 bottom = c[0] + (c[3] - c[0]) * fx;
        eng::Vec2 top = c[1] + (c[2] - c[1]) * fx;
        eng::Vec2 p = bottom + (top - bottom) * fy;
        eng::Node* hit = events.Raycast(p);
        if (!hit) continue;
        eng::Node* taker = eng::ExecuteEvents::GetHandlerNode<eng::IPointerClickHandler>(hit);
        if (IsWithin(taker, node)) continue;  // its own face, or a button set into it
        eng::Vec2 canvas = eng::EventSystem::WorldToCanvas(p);
        found.push_back(where + "button \"" + PathOf(node, root) + "\" is covered at canvas (" +
                        std::to_string(static_cast<int>(canvas.x)) + ", " + std::to_string(static_cast<int>(canvas.y)) +
                        ") by \"" + PathOf(hit, root) + "\"" +
                        (taker ? " (a tap there goes to \"" + PathOf(taker, root) + "\")" : std::string()));
        reported = true;
        break;
      }
      if (reported) break;
    }
  }
  return found;
}

}  // namespace screen_rules
