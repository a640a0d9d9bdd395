/*
 * Gives a component's applier typed access to its JSON object. The Get overloads go through Find,
 * which records the key as read, so that Unread can afterwards name the keys nobody asked for.
 * Node references are not resolved here: OnNode and OnNodeList queue a binding in the shared
 * TemplateBuild, to run once the tree is complete. Faults are thrown through TemplateBuild::Fail,
 * which adds the current template and node path to the message.
 */
#include "engine/template/TemplateProps.h"

#include <algorithm>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuild.h"

namespace eng {

using nlohmann::json;

namespace {

// Words the "got ..." half of an error. Whole and fractional numbers share one wording, so 1.5 for
// an int reads "expected a whole number, got a number".
const char* KindOf(const json& v) {
  if (v.is_boolean()) return "a true/false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}

}  // namespace

// Keeps references to the build and the JSON object, so both must outlive this reader.
TemplateProps::TemplateProps(TemplateBuild& build, const json& object, std::string where)
    : build_(build), object_(object), where_(std::move(where)) {}

// Does not mark the key as read; a key that is only tested here is still reported by Unread.
bool TemplateProps::Has(std::string_view key) const { return object_.contains(key); }

// Null means the key is absent. A key holding JSON null is present, so it yields a pointer and
// then fails the caller's kind test.
const json* TemplateProps::Find(std::string_view key) {
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  // Recorded once however often it is asked for.
  if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
  return &*it;
}

void TemplateProps::Fail(std::string_view key, const std::string& what) const {
  build_.Fail(where_ + " property \"" + std::string(key) + "\": " + what);
}

std::string TemplateProps::Describe(std::string_view key) const {
  return where_ + " property \"" + std::string(key) + "\"";
}

// Static because it is called from queued callbacks, when the reader is gone. BindReferences has
// by then set the build's template and path to the declaring component.
void TemplateProps::MissingComponent(TemplateBuild& build, const std::string& what, eng::Node* n,
                                     const std::type_info& type) {
  build.Fail(what + ": node \"" + n->Name() + "\" has no " + ComponentRegistry::Instance().NameOf(type));
}

std::vector<std::string> TemplateProps::Unread() const {
  std::vector<std::string> out;
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) out.push_back(it.key());
  return out;
}

void TemplateProps::Get(std::string_view key, bool& out) {
  if (const json* v = Find(key)) {
    if (!v->is_boolean()) Fail(key, std::string("expected true or false, got ") + KindOf(*v));
    out = v->get<bool>();
  }
}

void TemplateProps::Get(std::string_view key, int& out) {
  if (const json* v = Find(key)) {
    // Judged by how the number is written: 3 passes, but 3.0 is parsed as a floating-point value
    // and is refused.
    if (!v->is_number_integer()) Fail(key, std::string("expected a whole number, got ") + KindOf(*v));
    out = v->get<int>();
  }
}

void TemplateProps::Get(std::string_view key, float& out) {
  if (const json* v = Find(key)) {
    // Whole numbers are accepted too.
    if (!v->is_number()) Fail(key, std::string("expected a number, got ") + KindOf(*v));
    out = v->get<float>();
  }
}

void TemplateProps::Get(std::string_view key, double& out) {
  if (const json* v = Find(key)) {
    if (!v->is_number()) Fail(key, std::string("expected a number, got ") + KindOf(*v));
    out = v->get<double>();
  }
}

void TemplateProps::Get(std::string_view key, std::string& out) {
  if (const json* v = Find(key)) {
    if (!v->is_string()) Fail(key, std::string("expected a text, got ") + KindOf(*v));
    out = v->get<std::string>();
  }
}

void TemplateProps::Get(std::string_view key, Vec2& out) {
  if (const json* v = Find(key)) {
    if (v->is_number()) {
      // A single 2 gives {2, 2}.
      out = {v->get<float>(), v->get<float>()};
      return;
    }
    // The size is tested before the elements, since indexing a const array past its end is
    // undefined.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
      Fail(key, "expected [x, y]");
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  }
}

void TemplateProps::Get(std::string_view key, Color& out) {
  if (const json* v = Find(key)) {
    if (v->is_string()) {
      if (!Color::ParseHex(v->get<std::string>(), out)) Fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
      return;
    }
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    // Stops at the first element that is not a number, and is skipped entirely when the length was
    // wrong.
    for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_number();
    if (!ok) Fail(key, "expected \"#RRGGBB\" or [r, g, b, a] in 0..1");
    // Alpha defaults to opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
  }
}

void TemplateProps::Get(std::string_view key, std::vector<std::string>& out) {
  if (const json* v = Find(key)) {
    if (!v->is_array()) Fail(key, "expected a list of texts");
    // The list replaces the defaults instead of extending them, so [] empties `out`. An element of
    // the wrong kind throws with `out` partly filled, which is harmless as the whole template is
    // then dropped.
    out.clear();
    for (const json& e : *v) {
      if (!e.is_string()) Fail(key, "expected a list of texts");
      out.push_back(e.get<std::string>());
    }
  }
}

void TemplateProps::Get(std::string_view key, std::vector<float>& out) {
  if (const json* v = Find(key)) {
    if (!v->is_array()) Fail(key, "expected a list of numbers");
    out.clear();
    for (const json& e : *v) {
      if (!e.is_number()) Fail(key, "expected a list of numbers");
      out.push_back(e.get<float>());
    }
  }
}

// Elements follow the same rule as a single int, so [1, 2.0] fails.
void TemplateProps::Get(std::string_view key, std::vector<int>& out) {
  if (const json* v = Find(key)) {
    if (!v->is_array()) Fail(key, "expected a list of whole numbers");
    out.clear();
    for (const json& e : *v) {
      if (!e.is_number_integer()) Fail(key, "expected a list of whole numbers");
      out.push_back(e.get<int>());
    }
  }
}

// With the key absent nothing is queued and `bind` never runs. Whether the path names a node is
// found out only in BindReferences.
void TemplateProps::OnNode(std::string_view key, std::function<void(eng::Node*)> bind) {
  const json* v = Find(key);
  if (!v) return;
  if (!v->is_string()) Fail(key, "expected a node path");
  TemplateBuild::Binding b;
  // Template name, node path and base are copied because the build moves on to other nodes before
  // the binding runs.
  b.templateName = build_.templateName;
  b.fromPath = build_.nodePath;
  b.what = Describe(key);
  b.base = build_.base;
  b.paths = {v->get<std::string>()};
  b.one = std::move(bind);
  build_.bindings.push_back(std::move(b));
}

void TemplateProps::OnNodeList(std::string_view key, std::function<void(const std::vector<eng::Node*>&)> bind) {
  const json* v = Find(key);
  if (!v) return;
  TemplateBuild::Binding b;
  // Makes BindReferences call `many`, with the nodes in the order of the paths.
  b.list = true;
  if (!v->is_array()) Fail(key, "expected a list of node paths");
  for (const json& e : *v) {
    if (!e.is_string()) Fail(key, "expected a list of node paths");
    b.paths.push_back(e.get<std::string>());
  }
  b.templateName = build_.templateName;
  b.fromPath = build_.nodePath;
  b.what = Describe(key);
  b.base = build_.base;
  b.many = std::move(bind);
  build_.bindings.push_back(std::move(b));
}

void TemplateProps::ForEach(std::string_view key, const std::function<void(TemplateProps&)>& each) {
  const json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) Fail(key, "expected a list of objects");
  for (size_t i = 0; i < v->size(); ++i) {
    const json& e = (*v)[i];
    // Element 2 of "clips" in "Animator" is described as "Animator clips[2]", and a ForEach inside
    // it extends that text further.
    std::string where = where_ + " " + std::string(key) + "[" + std::to_string(i) + "]";
    if (!e.is_object()) build_.Fail(where + ": expected an object");
    // Lives for one turn of the loop, so a callback queued by `each` must not hold on to it.
    TemplateProps inner(build_, e, where);
    each(inner);
    // Checked here because the outer reader only knows that the list itself was read. No key is
    // exempt, so "_note" inside an element fails unless `each` reads it.
    std::vector<std::string> unread = inner.Unread();
    if (!unread.empty()) build_.Fail(where + ": unknown property \"" + unread.front() + "\"");
  }
}

}  // namespace eng
