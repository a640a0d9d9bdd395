#pragma once
// The properties of one component in a template, as its registered applier reads them:
//
//   registry.Register<Button>("Button", [](Button& b, TemplateProps& p) {
//     p.Get("pressScale", b.pressScale);
//     p.Get("clickSound", b.clickSound);
//     p.GetNode("target", b.target);                  // a node of the template, by path
//   });
//
// Every Get leaves `out` alone when the key is absent. A value of the wrong kind, a key no
// applier read, or a path that names no node fails the whole template with a message naming
// the template, the node and the property. Node and component references are bound after
// the whole tree exists, so they may point anywhere in the template ("." is its root).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {

class TemplateBuild;

class TemplateProps {
 public:
  TemplateProps(TemplateBuild& build, const nlohmann::json& object, std::string where);

  bool Has(std::string_view key) const;

  void Get(std::string_view key, bool& out);
  void Get(std::string_view key, int& out);
  void Get(std::string_view key, float& out);
  void Get(std::string_view key, double& out);
  void Get(std::string_view key, std::string& out);
  // [x, y], or one number for both.
  void Get(std::string_view key, Vec2& out);
  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
  void Get(std::string_view key, Color& out);
  void Get(std::string_view key, std::vector<std::string>& out);
  void Get(std::string_view key, std::vector<float>& out);
  void Get(std::string_view key, std::vector<int>& out);

  // An enumeration by one of its names.
  template <class E>
  void GetEnum(std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!Has(key)) return;
    Get(key, text);
    for (const auto& [n, v] : names) {
      if (text == n) {
        out = v;
        return;
      }
    }
    std::string known;
    for (const auto& [n, v] : names) known += std::string(known.empty() ? "" : ", ") + n;
    Fail(key, "unknown value \"" + text + "\" (one of: " + known + ")");
  }

  // A node of the template by path; `bind` runs once the whole tree exists.
  void OnNode(std::string_view key, std::function<void(eng::Node*)> bind);
  void GetNode(std::string_view key, Weak<eng::Node>& out) {
    OnNode(key, [&out](eng::Node* n) { out = n; });
  }
  void OnNodeList(std::string_view key, std::function<void(const std::vector<eng::Node*>&)> bind);
  void GetNodeList(std::string_view key, std::vector<Weak<eng::Node>>& out) {
    OnNodeList(key, [&out](const std::vector<eng::Node*>& nodes) { out.assign(nodes.begin(), nodes.end()); });
  }
  // A component of type T on a node of the template.
  template <class T>
  void OnComponent(std::string_view key, std::function<void(T*)> bind) {
    // Runs after this reader is gone: keep only the build and the description.
    TemplateBuild* build = &build_;
    std::string what = Describe(key);
    OnNode(key, [build, what, bind](eng::Node* n) {
      T* c = n->GetComponent<T>();
      if (!c) MissingComponent(*build, what, n, typeid(T));
      bind(c);
    });
  }
  template <class T>
  void GetComponent(std::string_view key, Weak<T>& out) {
    OnComponent<T>(key, [&out](T* c) { out = c; });
  }
  // The components of type T on a list of nodes of the template, in the list's order; a node
  // without one fails the template, naming it.
  template <class T>
  void OnComponentList(std::string_view key, std::function<void(const std::vector<T*>&)> bind) {
    TemplateBuild* build = &build_;
    std::string what = Describe(key);
    OnNodeList(key, [build, what, bind](const std::vector<eng::Node*>& nodes) {
      std::vector<T*> found;
      found.reserve(nodes.size());
      for (eng::Node* n : nodes) {
        T* c = n->GetComponent<T>();
        if (!c) MissingComponent(*build, what, n, typeid(T));
        found.push_back(c);
      }
      bind(found);
    });
  }
  template <class T>
  void GetComponentList(std::string_view key, std::vector<T*>& out) {
    OnComponentList<T>(key, [&out](const std::vector<T*>& found) { out = found; });
  }
  template <class T>
  void GetComponentList(std::string_view key, std::vector<Weak<T>>& out) {
    OnComponentList<T>(key, [&out](const std::vector<T*>& found) {
      out.clear();
      for (T* c : found) out.emplace_back(c);
    });
  }

  // Each element of an array of objects, as properties of its own (animator clips).
  void ForEach(std::string_view key, const std::function<void(TemplateProps&)>& each);

  // Fails the template; names this component and the key.
  [[noreturn]] void Fail(std::string_view key, const std::string& what) const;
  // Keys present that no Get read (the loader reports them).
  std::vector<std::string> Unread() const;

 private:
  const nlohmann::json* Find(std::string_view key);
  std::string Describe(std::string_view key) const;
  [[noreturn]] static void MissingComponent(TemplateBuild& build, const std::string& what, eng::Node* n,
                                            const std::type_info& type);

  TemplateBuild& build_;
  const nlohmann::json& object_;
  std::string where_;  // "Button" or "Animator clips[2]"
  std::vector<std::string> read_;
};

}  // namespace eng
