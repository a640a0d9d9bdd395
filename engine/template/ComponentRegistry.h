#pragma once
// Component types by the names templates use (the Factory pattern). Registration is explicit:
// the engine's components through RegisterEngineComponents(), each layer of the game through
// its own call at start-up, before the first template is made.
//
//   eng::ComponentRegistry::Instance().Register<PanelHome>("PanelHome", [](PanelHome& w, eng::TemplateProps& p) {
//     p.GetNodeList("objsList", w.objsList);
//   });
#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Node.h"
#include "engine/template/TemplateProps.h"

namespace eng {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(eng::Node&)> create;
    std::function<void(Component&, TemplateProps&)> apply;  // may be empty: no properties
  };

  static ComponentRegistry& Instance();
  // Forgets every registration (tests).
  static void ResetForTests();

  // Registers T under `name`. Registering the same type under the same name again replaces
  // its applier; a name already taken by another type is refused (logged, false).
  template <class T>
  bool Register(const std::string& name, std::function<void(T&, TemplateProps&)> apply = {}) {
    Entry e;
    e.name = name;
    e.type = typeid(T);
    e.create = [](eng::Node& n) -> Component* { return n.AddComponent<T>(); };
    if (apply) e.apply = [apply](Component& c, TemplateProps& p) { apply(static_cast<T&>(c), p); };
    return Add(std::move(e));
  }

  const Entry* Find(const std::string& name) const;
  // The registered name of a type, or its compiler name when it is not registered.
  std::string NameOf(const std::type_info& type) const;
  size_t Size() const { return entries_.size(); }

 private:
  bool Add(Entry e);
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
