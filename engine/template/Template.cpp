/*
 * Turns JSON node descriptions into live node trees. Make drives the work: CheckNode walks the
 * document and the templates it includes before a node exists, BuildTemplate and BuildNode create
 * the tree under an inactive outermost node, and BindReferences resolves the node paths collected
 * on the way. Building depends on the checks having passed, since it indexes into the JSON and
 * looks up component types without testing again. Parsed documents are shared through a static
 * cache, while building and binding share one TemplateBuild, whose template name, node path and
 * base decide what an error names and where references start.
 */
#include "engine/template/Template.h"

#include <map>
#include <memory>
#include <set>

#include "engine/base/Assets.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuild.h"
#include "engine/template/TemplateProps.h"

namespace eng {

using nlohmann::json;

namespace {

// Counts the names on the inclusion chain, the outermost template among them, so 16 templates may
// stand inside one another and a 17th is refused.
constexpr int kMaxNesting = 16;

// CheckNode refuses a node key not listed here, so a key newly handled by BuildNode or
// ApplyTransform must be added as well.
const std::set<std::string, std::less<>>& NodeKeys() {
  static const std::set<std::string, std::less<>> keys{"name",     "active", "anchorMin", "anchorMax", "pivot",
                                                       "pos",      "size",   "scale",     "rotation",  "z",
                                                       "stretch",  "components", "children", "template", "comment"};
  return keys;
}

bool IsComment(const std::string& key) { return key == "comment" || (!key.empty() && key[0] == '_'); }

// Gives one cache key to the spellings of a name: "templates/ui/Panel.json", "ui/Panel.json" and
// "ui/Panel" all become "ui/Panel". Cache lookups and the self-inclusion test compare names in
// this form.
std::string Normalise(std::string name) {
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
  if (name.rfind("templates/", 0) == 0) name.erase(0, 10);
  return name;
}

std::string BaseName(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Keyed by normalised name. Documents are held by shared_ptr, so one that is being walked outlives
// its removal from the map.
std::map<std::string, std::shared_ptr<const json>>& Cache() {
  static std::map<std::string, std::shared_ptr<const json>> cache;
  return cache;
}

// Only parse errors are translated here; the TemplateError for a document that is not an object
// passes through the catch unchanged.
std::shared_ptr<const json> Parse(std::string_view text, const std::string& name) {
  try {
    auto doc = std::make_shared<json>(json::parse(text));
    if (!doc->is_object()) throw TemplateError(name, "", "malformed template: the file must hold one node object");
    return doc;
  } catch (const json::parse_error& e) {
    throw TemplateError(name, "", std::string("malformed JSON: ") + e.what());
  }
}

// A document enters the cache only after it has parsed, so a missing or malformed file throws each
// time and is read afresh on the next call.
std::shared_ptr<const json> Load(const std::string& rawName) {
  const std::string name = Normalise(rawName);
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string text;
  if (!Assets::ReadText(Template::AssetPath(name), text))
    throw TemplateError(name, "", "no such template (" + Assets::Path(Template::AssetPath(name)) + ")");
  auto doc = Parse(text, name);
  cache[name] = doc;
  return doc;
}

// Tolerates a "name" of the wrong kind, because CheckNode needs a path for its messages before it
// has checked that name.
std::string NodeName(const json& spec, const std::string& fallback) {
  auto it = spec.find("name");
  return it != spec.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool IsVec2(const json& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); }

// ---- checking: everything that can be known before a node is made ----

void CheckNode(const json& spec, const std::string& tmpl, const std::string& path, bool isRoot,
               std::vector<std::string>& including) {
  // Throws, so the statements after a failed test can count on that test having held.
  auto fail = [&](const std::string& what) -> void { throw TemplateError(tmpl, path, "malformed template: " + what); };
  if (!spec.is_object()) fail("a node must be an object");
  for (auto it = spec.begin(); it != spec.end(); ++it)
    if (!NodeKeys().count(it.key()) && !IsComment(it.key())) fail("unknown node key \"" + it.key() + "\"");
  if (spec.contains("name") && (!spec["name"].is_string() || spec["name"].get<std::string>().empty()))
    fail("\"name\" must be a non-empty text");
  // A root may go unnamed because it falls back to the template's base name, and a node that
  // includes a template keeps the name of the included root.
  if (!spec.contains("name") && !isRoot && !spec.contains("template")) fail("a node needs a \"name\"");
  // The slash separates the steps of a node path.
  if (spec.contains("name") && spec["name"].get<std::string>().find('/') != std::string::npos)
    fail("a node name may not contain '/'");
  for (const char* k : {"anchorMin", "anchorMax", "pivot", "pos", "size"})
    if (spec.contains(k) && !IsVec2(spec[k])) fail(std::string("\"") + k + "\" must be [x, y]");
  if (spec.contains("scale") && !spec["scale"].is_number() && !IsVec2(spec["scale"]))
    fail("\"scale\" must be a number or [x, y]");
  for (const char* k : {"rotation", "z"})
    if (spec.contains(k) && !spec[k].is_number()) fail(std::string("\"") + k + "\" must be a number");
  for (const char* k : {"active", "stretch"})
    if (spec.contains(k) && !spec[k].is_boolean()) fail(std::string("\"") + k + "\" must be true or false");

  if (spec.contains("template")) {
    if (!spec["template"].is_string()) fail("\"template\" must be a template name");
    const std::string inner = Normalise(spec["template"].get<std::string>());
    // `including` holds just the chain from the outermost template down to this one. Each name is
    // popped after its check, so two siblings may include the same template, while A including B
    // including A fails.
    if (std::find(including.begin(), including.end(), inner) != including.end())
      fail("template \"" + inner + "\" includes itself");
    if (including.size() >= static_cast<size_t>(kMaxNesting)) fail("templates nested too deep");
    auto doc = Load(inner);
    including.push_back(inner);
    // Faults inside the included template are reported under its own name, with a path that starts
    // at its own root.
    CheckNode(*doc, inner, NodeName(*doc, BaseName(inner)), true, including);
    including.pop_back();
  }

  if (spec.contains("components")) {
    const json& comps = spec["components"];
    if (!comps.is_array()) fail("\"components\" must be a list");
    for (const json& c : comps) {
      // The order of the tests matters: indexing a const JSON object by a key it lacks is
      // undefined, so contains comes before the lookup.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) fail("each component needs a \"type\"");
      const std::string type = c["type"].get<std::string>();
      if (!ComponentRegistry::Instance().Find(type))
        throw TemplateError(tmpl, path, "unknown component type \"" + type + "\"");
      if (c.contains("enabled") && !c["enabled"].is_boolean()) fail("\"enabled\" must be true or false");
    }
  }
  if (spec.contains("children")) {
    const json& kids = spec["children"];
    if (!kids.is_array()) fail("\"children\" must be a list");
    for (size_t i = 0; i < kids.size(); ++i) {
      const json& k = kids[i];
      // Picks the path step for messages: the child's name, else the base name of its template,
      // else its index, so a nameless third child shows as "#2".
      std::string child = k.is_object() ? NodeName(k, k.contains("template") && k["template"].is_string()
                                                          ? BaseName(Normalise(k["template"].get<std::string>()))
                                                          : "#" + std::to_string(i))
                                        : "#" + std::to_string(i);
      CheckNode(k, tmpl, path + "/" + child, false, including);
    }
  }
}

// ---- building ----

void ApplyTransform(Node* node, const json& spec) {
  // Indexes without testing, which CheckNode's [x, y] test allows.
  auto vec = [&](const char* k) { return Vec2{spec[k][0].get<float>(), spec[k][1].get<float>()}; };
  // Comes first so that explicit keys can refine it: "stretch" with "size" [-20, -10] keeps the
  // full anchors and ends with that size delta. A false value changes nothing.
  if (spec.value("stretch", false)) {
    node->SetAnchors({0, 0}, {1, 1});
    node->SetSizeDelta({0, 0});
  }
  // When just one anchor is given, the other keeps its present value, which may come from
  // "stretch" or from an included template.
  if (spec.contains("anchorMin") || spec.contains("anchorMax"))
    node->SetAnchors(spec.contains("anchorMin") ? vec("anchorMin") : node->AnchorMin(),
                     spec.contains("anchorMax") ? vec("anchorMax") : node->AnchorMax());
  if (spec.contains("pivot")) node->SetPivot(vec("pivot"));
  if (spec.contains("size")) node->SetSizeDelta(vec("size"));
  if (spec.contains("pos")) node->SetAnchoredPosition(vec("pos"));
  if (spec.contains("scale")) {
    const json& s = spec["scale"];
    if (s.is_number()) {
      node->SetLocalScale(s.get<float>());
    } else {
      // A pair scales x and y and leaves z at 1.
      node->SetLocalScale(Vec3{s[0].get<float>(), s[1].get<float>(), 1.0f});
    }
  }
  if (spec.contains("rotation")) node->SetLocalRotation(spec["rotation"].get<float>());
  if (spec.contains("z")) node->SetLocalZ(spec["z"].get<float>());
}

void AddComponents(TemplateBuild& build, Node* node, const json& spec) {
  if (!spec.contains("components")) return;
  for (const json& c : spec["components"]) {
    const std::string type = c["type"].get<std::string>();
    // Not null here, since CheckNode has already looked up each type.
    const ComponentRegistry::Entry* entry = ComponentRegistry::Instance().Find(type);
    Component* component = entry->create(*node);
    TemplateProps props(build, c, type);
    if (entry->apply) entry->apply(*component, props);
    // Must follow the applier, which marks keys as read by asking for them. "type" and "enabled"
    // are taken straight from the JSON and so never marked, hence the exemption.
    for (const std::string& key : props.Unread())
      if (key != "type" && key != "enabled" && !IsComment(key))
        build.Fail(type + ": unknown property \"" + key + "\"");
    if (!c.value("enabled", true)) component->SetEnabled(false);
  }
}

// `templateRoot`: the node is the root of a template (its references start there).
// `outermost`: it is made right under the caller's parent, so it is made inactive and only
// switched on once everything is in place.
Node* BuildNode(TemplateBuild& build, const json& spec, Node* parent, const std::string& path, bool templateRoot,
                bool outermost);

// A whole template (the one asked for, or one a node includes) as a child of `parent`.
Node* BuildTemplate(TemplateBuild& build, const std::string& name, Node* parent, bool outermost) {
  auto doc = Load(name);
  // An included template has its own name, path and reference base. The including template's
  // values come back afterwards, so the components the including node adds resolve their paths
  // from the outer root again. After a throw they are not restored, as the whole build is dropped.
  const std::string saveName = build.templateName, savePath = build.nodePath;
  const Weak<Node> saveBase = build.base;
  build.templateName = Normalise(name);
  const std::string rootPath = NodeName(*doc, BaseName(build.templateName));
  Node* root = BuildNode(build, *doc, parent, rootPath, true, outermost);
  build.templateName = saveName;
  build.nodePath = savePath;
  build.base = saveBase;
  return root;
}

Node* BuildNode(TemplateBuild& build, const json& spec, Node* parent, const std::string& path, bool templateRoot,
                bool outermost) {
  Node* node = nullptr;
  if (spec.contains("template")) {
    // The included tree is complete before this node's own keys are applied. Its name, active
    // state and transform keys therefore override those of the included root, and its components
    // and children are added to those already there.
    node = BuildTemplate(build, spec["template"].get<std::string>(), parent, outermost);
    if (spec.contains("name")) node->SetName(spec["name"].get<std::string>());
  } else {
    node = build.scene.CreateNode(NodeName(spec, BaseName(build.templateName)), parent);
    if (outermost) {
      // Switched off before it gets a component or a child, so nothing beneath it starts while the
      // tree is half built.
      node->SetActive(false);
      build.made = node;
    }
  }
  // Set before the components are added, because references they declare copy this base.
  if (templateRoot) build.base = node;
  build.nodePath = path;
  if (spec.contains("active")) {
    if (outermost) {
      // Only remembered, since activating now would start an unfinished tree. With nested
      // inclusion the outer node writes last and wins.
      build.rootActive = spec["active"].get<bool>();
    } else {
      node->SetActive(spec["active"].get<bool>());
    }
  }
  ApplyTransform(node, spec);
  AddComponents(build, node, spec);
  if (spec.contains("children")) {
    for (const json& k : spec["children"]) {
      const std::string childName =
          k.contains("name") ? k["name"].get<std::string>()
                             : BaseName(Normalise(k.value("template", std::string("node"))));
      BuildNode(build, k, node, path + "/" + childName, false, false);
      build.nodePath = path;
    }
  }
  return node;
}

// Runs after the whole tree exists, so a path may name a node built later than the component that
// refers to it.
void BindReferences(TemplateBuild& build) {
  for (TemplateBuild::Binding& b : build.bindings) {
    // Puts back the context of the declaring component, so a failure here or in the callback names
    // that component's node and not the last one built.
    build.templateName = b.templateName;
    build.nodePath = b.fromPath;
    Node* base = b.base.Get();
    std::vector<Node*> found;
    for (const std::string& p : b.paths) {
      Node* n = (p == "." || p.empty()) ? base : base->Find(p);
      if (!n) build.Fail(b.what + ": no node \"" + p + "\" in the template");
      found.push_back(n);
    }
    if (b.list) {
      // An empty list still reaches the callback, with no nodes.
      b.many(found);
    } else {
      // A single reference is recorded with exactly one path, so front() is valid.
      b.one(found.front());
    }
  }
}

Node* Make(Scene& scene, const std::string& name, Node* parent, std::shared_ptr<const json> preparsed) {
  const std::string clean = Normalise(name);
  // A text template stands in for an asset of the same name only while it is made.
  std::shared_ptr<const json> shadowed;
  if (preparsed) {
    if (auto it = Cache().find(clean); it != Cache().end()) shadowed = it->second;
    Cache()[clean] = preparsed;
  }
  // Does nothing for an asset template, which stays cached. For a text template it puts back the
  // document it displaced, or removes the entry so the next use of the name reads the asset.
  auto restore = [&] {
    if (!preparsed) return;
    if (shadowed) {
      Cache()[clean] = shadowed;
    } else {
      Cache().erase(clean);
    }
  };
  std::shared_ptr<const json> doc;
  try {
    doc = Load(clean);
    // Starts with the template itself, so a direct self-inclusion is caught at the first step.
    std::vector<std::string> including{clean};
    CheckNode(*doc, clean, NodeName(*doc, BaseName(clean)), true, including);
  } catch (...) {
    restore();
    throw;
  }

  TemplateBuild build(scene, clean);
  // Still null if BuildTemplate throws, which is why the clean-up goes through build.made.
  Node* root = nullptr;
  try {
    root = BuildTemplate(build, clean, parent, true);
    BindReferences(build);
  } catch (...) {
    restore();
    // Never switched on, so nothing of it has run. Freed at the end of the frame; renamed
    // so that no lookup by name or path finds it meanwhile.
    if (Node* made = build.made.Get()) {
      made->SetName("(failed template)");
      made->Destroy();
    }
    throw;
  }
  // Comes before activation, so component code that runs then and makes a template of this name
  // gets the asset and not the text.
  restore();
  root->SetActive(build.rootActive);
  return root;
}

}  // namespace

std::string Template::AssetPath(const std::string& name) { return "templates/" + Normalise(name) + ".json"; }

// A cached document counts without touching the file. True does not mean the template is well
// formed, as a file is read here but not parsed.
bool Template::Exists(const std::string& name) {
  std::string text;
  return Cache().count(Normalise(name)) > 0 || Assets::ReadText(AssetPath(name), text);
}

// Property values and reference paths are not covered, because only the appliers read them, during
// building. The documents loaded here stay cached for a later Instantiate.
void Template::Check(const std::string& name) {
  const std::string clean = Normalise(name);
  auto doc = Load(clean);
  std::vector<std::string> including{clean};
  CheckNode(*doc, clean, NodeName(*doc, BaseName(clean)), true, including);
}

void Template::ClearCache() { Cache().clear(); }

Node* Template::Instantiate(Scene& scene, const std::string& name, Node* parent) {
  return Make(scene, name, parent, nullptr);
}

Node* Template::Instantiate(const std::string& name, Node* parent) {
  if (!parent || !parent->GetScene()) throw TemplateError(Normalise(name), "", "no parent to make it under");
  return Make(*parent->GetScene(), name, parent, nullptr);
}

// The text is parsed before Make is entered, so malformed text throws before the cache is altered.
Node* Template::InstantiateText(Scene& scene, std::string_view text, const std::string& name, Node* parent) {
  return Make(scene, name, parent, Parse(text, Normalise(name)));
}

}  // namespace eng
