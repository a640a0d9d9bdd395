#pragma once
// Template readers for plain pointers (the screens' fields are raw pointers into their own
// window, which owns every node they name).
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/template/TemplateError.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"

namespace ShopProps {

template <class T>
void One(eng::TemplateProps& p, const char* key, T*& out) {
  p.OnComponent<T>(key, [&out](T* c) { out = c; });
}

inline void Node(eng::TemplateProps& p, const char* key, eng::Node*& out) {
  p.OnNode(key, [&out](eng::Node* n) { out = n; });
}

// A component of type T on every listed node, in order.
template <class T>
void List(eng::TemplateProps& p, const char* key, std::vector<T*>& out) {
  p.OnNodeList(key, [&out](const std::vector<eng::Node*>& nodes) {
    out.clear();
    for (eng::Node* n : nodes) {
      T* c = n->GetComponent<T>();
      if (!c)
        throw eng::TemplateError(n->Root()->Name(), n->Path(),
                                 "the node has no " + eng::ComponentRegistry::Instance().NameOf(typeid(T)));
      out.push_back(c);
    }
  });
}

}  // namespace ShopProps
