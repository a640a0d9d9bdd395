#pragma once
// Templates: trees of nodes with components and their properties, kept as JSON assets at
// assets/templates/<name>.json (format: assets/templates/README.md) and made on demand.
//
//   eng::RegisterEngineComponents();                      // once, with the game's own types
//   eng::Node* panel = eng::Template::Instantiate("ui/PanelSetting", layerRoot);
//
// Making a template is all or nothing: the tree is built inactive, every property is set and
// every reference bound, and only then is it switched on (Awake and OnEnable run with
// everything in place). Any fault (unknown component type, malformed template, a reference
// to a missing node, a bad property) throws TemplateError naming the template and the node
// path, and what was built is destroyed without ever having been active.
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/template/TemplateError.h"

namespace eng {

class Template {
 public:
  // Under `parent`, or as a new root of `scene` when parent is null.
  static Node* Instantiate(Scene& scene, const std::string& name, Node* parent = nullptr);
  // Under `parent` (in its scene).
  static Node* Instantiate(const std::string& name, Node* parent);
  // From JSON text; `name` only names it in messages (tests, tools).
  static Node* InstantiateText(Scene& scene, std::string_view json, const std::string& name, Node* parent = nullptr);

  // Whether assets/templates/<name>.json exists.
  static bool Exists(const std::string& name);
  // Parses and checks the template (and those it includes) without making anything: the
  // structure and the component type names. Throws TemplateError.
  static void Check(const std::string& name);
  // Forgets parsed templates (after the files changed; tests).
  static void ClearCache();
  // The asset path of a template name: "templates/<name>.json" ("name.json" accepted too).
  static std::string AssetPath(const std::string& name);
};

}  // namespace eng
