#pragma once
// Sends an event to the handler components of a node, or of the first node up the
// ancestors that has one. Components destroyed or disabled by an earlier handler of the
// same call are skipped.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {

class ExecuteEvents {
 public:
  template <class H>
  static bool Has(const Node* node) {
    if (!node || !node->ActiveInHierarchy()) return false;
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      Component* c = node->ComponentAt(i);
      if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // The first node from `start` up its ancestors with a handler of H, or null.
  template <class H>
  static Node* GetHandlerNode(Node* start) {
    for (Node* n = start; n; n = n->Parent())
      if (Has<H>(n)) return n;
    return nullptr;
  }

  // Calls `call(H&)` on every enabled handler of H on the node; true when there was one.
  template <class H, class F>
  static bool Execute(Node* node, F&& call) {
    if (!node) return false;
    std::vector<Weak<Component>> targets;
    for (size_t i = 0; i < node->ComponentCount(); ++i)
      if (dynamic_cast<H*>(node->ComponentAt(i))) targets.emplace_back(node->ComponentAt(i));
    bool any = false;
    for (auto& t : targets) {
      Component* c = t.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      any = true;
      call(*dynamic_cast<H*>(c));
    }
    return any;
  }

  // Execute on the first node from `start` up that has a handler; returns that node.
  template <class H, class F>
  static Node* ExecuteHierarchy(Node* start, F&& call) {
    Node* target = GetHandlerNode<H>(start);
    if (target) Execute<H>(target, call);
    return target;
  }
};

}  // namespace eng
