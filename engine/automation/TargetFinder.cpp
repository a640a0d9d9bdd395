/*
 * Turns the target text of a command into a node, and reads the text a node shows. Find tries the
 * shown windows first, newest to oldest, then the scene's own paths, and last a bare name as a
 * scene root or anywhere inside a window. The window list comes from one process-wide hook, asked
 * anew on each search.
 */
#include "engine/automation/TargetFinder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/interact/InputField.h"
#include "engine/widgets/Text.h"

namespace eng {

namespace {

TargetFinder::ShownWindows& Hook() {
  // Built on first use, so the hook can be set at any point of start-up.
  static TargetFinder::ShownWindows hook;
  return hook;
}

// First descendant of that name: an active one if there is any.
Node* FindNamed(Node* root, std::string_view name) {
  Node* inactive = nullptr;
  std::vector<Node*> stack{root};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (n != root && n->Name() == name && !n->IsDestroying()) {
      if (n->ActiveInHierarchy()) return n;
      if (!inactive) inactive = n;
    }
    // Children go on the stack last to first, so they come off in order and the search runs depth
    // first from the first child.
    for (size_t i = n->ChildCount(); i-- > 0;) stack.push_back(n->Child(i));
  }
  return inactive;
}

Node* FindInWindow(Node* window, std::string_view rest) {
  if (rest.empty()) return window;
  // An exact path below the window wins; only a single name without a slash is then searched at
  // any depth.
  if (Node* n = window->Find(rest)) return n;
  if (rest.find('/') == std::string_view::npos) return FindNamed(window, rest);
  return nullptr;
}

}  // namespace

void TargetFinder::SetShownWindows(ShownWindows hook) { Hook() = std::move(hook); }

Node* TargetFinder::Find(const Scene& scene, std::string_view target) {
  while (!target.empty() && target.front() == '/') target.remove_prefix(1);
  if (target.empty()) return nullptr;
  const size_t slash = target.find('/');
  const std::string_view head = target.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : target.substr(slash + 1);

  std::vector<std::pair<std::string, Node*>> windows;
  // An unset hook leaves the list empty; calling it would throw.
  if (Hook()) windows = Hook()();
  // If two windows share a class name and the newer one lacks the child, the older one is still
  // tried.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (it->second && it->first == head)
      if (Node* n = FindInWindow(it->second, rest)) return n;

  if (Node* n = scene.Find(target)) return n;
  if (slash == std::string_view::npos) {
    if (Node* root = scene.FindRoot(target)) return root;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
      if (it->second)
        if (Node* n = FindNamed(it->second, target)) return n;
  }
  return nullptr;
}

bool TargetFinder::TextOf(const Node& node, std::string& out) {
  // The input field is asked first, so its own content counts and not a Text on or below the same
  // node.
  if (const auto* field = node.GetComponent<InputField>()) {
    out = field->GetText();
    return true;
  }
  if (const auto* text = node.GetComponent<Text>()) {
    out = text->GetText();
    return true;
  }
  if (const auto* text = node.GetComponentInChildren<Text>()) {
    out = text->GetText();
    return true;
  }
  return false;
}

std::string TargetFinder::StripTags(std::string_view text) {
  static const char* const tags[] = {"color", "b", "i", "size"};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // Only known tags go. In "<size=20>5 < 6</size>" the middle '<' pairs with the last '>', the
    // name between them is unknown, so just that '<' is copied and the closing tag is still found:
    // the result is "5 < 6".
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view inner = text.substr(i + 1, close - i - 1);
        if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
        std::string_view name = inner.substr(0, inner.find('='));
        bool known = false;
        for (const char* t : tags) known = known || name == t;
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace eng
