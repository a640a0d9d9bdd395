#pragma once
// Finds what an automation command names: a hierarchy path from a scene root
// ("UIRoot/Normal/PanelHome/Btn_Shop"), or "Window/child": a shown window's class name and a
// child inside it (by path below the window, else by name anywhere in it), or a bare child
// name searched in the shown windows, newest first. Windows come from a hook the window
// manager fills.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Node;
class Scene;

class TargetFinder {
 public:
  // The shown windows as (class name, window node), oldest first.
  using ShownWindows = std::function<std::vector<std::pair<std::string, Node*>>()>;
  static void SetShownWindows(ShownWindows hook);
  static void Reset() { SetShownWindows(nullptr); }

  // Null when nothing matches. Active nodes are preferred over inactive ones of the same name.
  static Node* Find(const Scene& scene, std::string_view target);
  // The text shown by a node: an input field's text, its Text, or the first active Text below.
  static bool TextOf(const Node& node, std::string& out);
  // The text without rich-text tags (<color=...>, </color>, <b>, <i>, <size=...>).
  static std::string StripTags(std::string_view text);
};

}  // namespace eng
