#pragma once
// The state of one template being made (private to the template module's sources).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "engine/template/TemplateError.h"

namespace eng {

class TemplateBuild {
 public:
  TemplateBuild(Scene& scene, std::string name) : scene(scene), templateName(std::move(name)) {}

  // A reference waiting for the whole tree.
  struct Binding {
    std::string templateName;  // the template that declared it (nested templates have their own)
    std::string fromPath;      // node path of the component that declared it
    std::string what;          // "Button property \"target\""
    Weak<Node> base;           // the root its paths start at
    std::vector<std::string> paths;
    bool list = false;
    std::function<void(Node*)> one;
    std::function<void(const std::vector<Node*>&)> many;
  };

  [[noreturn]] void Fail(const std::string& what) const { throw TemplateError(templateName, nodePath, what); }

  Scene& scene;
  std::string templateName;  // the template whose node is being made now
  std::string nodePath;      // the node being made now, from the template's root
  Weak<Node> base;           // the root of the template being made now
  std::vector<Binding> bindings;
  Weak<Node> made;          // the outermost node, made inactive
  bool rootActive = true;   // what it becomes once everything is in place
};

}  // namespace eng
