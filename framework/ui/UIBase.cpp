/*
 * Looks up a window's widgets by node name and remembers the results. GetObject searches objsList
 * and caches the node; the typed getters go through Cached, which takes that node and keeps its
 * component, or the fact that it has none. The listener methods build on the getters, so they
 * share the caches and also the exception for an unknown name.
 */
#include "framework/ui/UIBase.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/interact/Button.h"
#include "engine/interact/ScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"  // Toggle.h needs it complete
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {
// Depth-first, each parent before its children; among duplicate names GetObject returns the first
// in this order.
void Collect(eng::Node* n, std::vector<eng::NodeRef>& out) {
  for (size_t i = 0; i < n->ChildCount(); ++i) {
    out.emplace_back(n->Child(i));
    Collect(n->Child(i), out);
  }
}
}  // namespace

void UIBase::Awake() {
  if (collectChildren && objsList.empty()) Collect(GetNode(), objsList);
}

eng::Node* UIBase::GetObject(const std::string& name) {
  auto it = objects.find(name);
  // A cached node that has died falls through to a fresh search of the list.
  if (it != objects.end())
    if (eng::Node* n = it->second.Get()) return n;
  for (const eng::NodeRef& ref : objsList) {
    eng::Node* n = ref.Get();
    if (n && n->Name() == name) {
      objects[name] = n;
      return n;
    }
  }
  throw std::runtime_error("get object is not find -> please add to objList <color=red>" + name + "</color>");
}

template <class T>
T* UIBase::Cached(std::map<std::string, eng::Weak<T>>& cache, std::map<std::string, bool>& known,
                  const std::string& name, const char* kind) {
  // Tests known rather than the handle, so a null result is neither looked up nor logged again.
  if (known.count(name)) return cache[name].Get();
  // GetObject throws before the name is marked known, so a missing child is searched for again on
  // the next call.
  T* found = GetObject(name)->GetComponent<T>();
  known[name] = true;
  cache[name] = found;
  if (!found) eng::Log::Error("get compoment is not find -> " + name + " " + kind);
  return found;
}

eng::Button* UIBase::GetButton(const std::string& name) {
  return Cached(buttons, buttonsKnown, name, "Button");
}
eng::Toggle* UIBase::GetToogle(const std::string& name) {
  return Cached(toggles, togglesKnown, name, "Toggle");
}
eng::Text* UIBase::GetText(const std::string& name) { return Cached(texts, textsKnown, name, "Text"); }
eng::Image* UIBase::GetImage(const std::string& name) { return Cached(images, imagesKnown, name, "Image"); }
eng::ScrollRect* UIBase::GetScrollRect(const std::string& name) {
  return Cached(scrollRects, scrollRectsKnown, name, "ScrollRect");
}

uint64_t UIBase::AddOnClickListener(const std::string& name, std::function<void()> action) {
  eng::Button* b = GetButton(name);
  return b ? b->onClick.Add(std::move(action)) : 0;
}

uint64_t UIBase::AddOnClickListener(const std::string& name, std::function<void(bool)> action) {
  eng::Toggle* t = GetToogle(name);
  return t ? t->onValueChanged.Add(std::move(action)) : 0;
}

void UIBase::RemoveOnClickListener(const std::string& name, uint64_t id) {
  if (eng::Toggle* t = GetToogle(name)) t->onValueChanged.Remove(id);
}
