/*
 * Hands out, parks and destroys template-made nodes, tracking them in two registries keyed by
 * template name and then by instance id. The public create calls funnel into GetObject, which
 * reuses a parked node or makes one and enters it in createPools; DestoryByRecycle moves it to
 * recyclePools. Return paths derive the registry key from the node's name, so a handed-out node
 * must keep its name until it comes back. The references are weak, so nodes freed elsewhere leave
 * stale entries until Live prunes them.
 */
#include "framework/pool/PoolManager.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/template/Template.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"

namespace {
struct PoolState {
  PoolManager::Registry createPools;
  PoolManager::Registry recyclePools;
  eng::NodeRef poolParent;
};
PoolState& S() {
  static PoolState s;
  return s;
}

// The live objects of a name, freed ones dropped (an object may die with its parent).
std::map<eng::InstanceId, eng::NodeRef>* Live(PoolManager::Registry& reg, const std::string& name) {
  auto it = reg.find(name);
  if (it == reg.end()) return nullptr;
  auto& inner = it->second;
  for (auto i = inner.begin(); i != inner.end();) {
    eng::Node* n = i->second.Get();
    // erase returns the next iterator, so removing during the walk is valid; a node already marked
    // for destruction counts as gone.
    i = n && !n->IsDestroying() ? std::next(i) : inner.erase(i);
  }
  return &inner;
}

PoolObject* HooksOf(eng::Node* n) { return n->GetComponent<PoolObject>(); }

eng::Scene& SceneFor(eng::Node* parent) {
  if (parent) return *parent->GetScene();
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::runtime_error("PoolManager needs a running engine");
  return engine->GetScene();
}
}  // namespace

std::string PoolManager::TemplateName(const eng::Node* obj) {
  std::string name = obj->Name();
  static const std::string kClone = "(Clone)";
  // The search resumes at the cut, so repeated suffixes go too: "A(Clone)(Clone)" is cut at index
  // 1 twice and leaves "A".
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
    name.erase(at, kClone.size());
  return name;
}

eng::Node* PoolManager::PoolParent() {
  PoolState& s = S();
  if (!s.poolParent || s.poolParent->IsDestroying()) {
    eng::Node* n = SceneFor(nullptr).CreateNode("ObjectPool");
    // Parked nodes are its children, so the parent has to outlive scene changes for the pool to
    // keep them.
    n->MarkSurvivesSceneLoad();
    s.poolParent = n;
  }
  return s.poolParent.Get();
}

const PoolManager::Registry& PoolManager::GetCreatePool() { return S().createPools; }
const PoolManager::Registry& PoolManager::GetRecyclePool() { return S().recyclePools; }

bool PoolManager::IsExist(const std::string& objName) {
  if (objName.empty()) {
    eng::Log::Error("PoolManager objName is null");
    return false;
  }
  auto* created = Live(S().createPools, objName);
  auto* parked = Live(S().recyclePools, objName);
  return (created && !created->empty()) || (parked && !parked->empty());
}

bool PoolManager::IsExist(const eng::Node* obj) { return obj && IsExist(TemplateName(obj)); }

eng::Node* PoolManager::InstantiateObject(const Prefab* prefab, eng::Node* parent) {
  if (!prefab || prefab->IsNull()) throw std::runtime_error("PoolManager: the template object is null");
  eng::Node* obj = eng::Template::Instantiate(SceneFor(parent), prefab->path, parent);
  // TemplateName derives the registry key from this name when the node comes back.
  obj->SetName(prefab->name);  // the template's name, never a "(Clone)" suffix
  if (PoolObject* p = HooksOf(obj)) p->OnCreate();
  return obj;
}

eng::Node* PoolManager::NewObject(const std::string& name, eng::Node* parent) {
  const std::string* path = ResPath::GetPath(name);
  if (!path) throw std::runtime_error("PoolManager: no template named \"" + name + "\" was found");
  Prefab prefab{name, *path};
  return InstantiateObject(&prefab, parent);
}

eng::Node* PoolManager::GetObject(const std::string& objName, const Prefab* prefab, eng::Node* parent,
                                  bool isActive, bool isNew) {
  const bool byName = !objName.empty();
  const std::string name = byName ? objName : (prefab ? prefab->name : std::string());
  eng::Node* obj = nullptr;
  // isNew skips the pool entirely. Otherwise an unknown name means nothing can be reused; a name
  // with only handed-out nodes passes this test and ends in the last branch.
  if (isNew || !IsExist(name)) {
    if (!prefab && byName)
      obj = NewObject(name, parent);
    else if (prefab && !byName)
      obj = InstantiateObject(prefab, parent);
  } else if (auto* parked = Live(S().recyclePools, name); parked && !parked->empty()) {
    // Live has just dropped freed nodes, so the first entry is usable; it leaves the parked
    // registry here, so a later fetch cannot hand out the same node.
    obj = parked->begin()->second.Get();
    parked->erase(parked->begin());
    if (parked->empty()) S().recyclePools.erase(name);
  } else {
    obj = prefab ? InstantiateObject(prefab, parent) : NewObject(name, parent);
  }
  if (!obj) {
    eng::Log::Error("PoolManager 加载失败：" + name);
    return nullptr;
  }
  S().createPools[name][obj->GetInstanceID()] = obj;
  if (PoolObject* p = HooksOf(obj)) p->OnFetch();
  obj->SetActive(isActive);
  // A reused node still sits under the pool parent here. This method does not restore its
  // position, so a node parked at OutOfRange has to be placed by its OnFetch hook or by the
  // caller.
  if (obj->Parent() != parent) obj->SetParent(parent, false);
  return obj;
}

eng::Node* PoolManager::CreateObject(const std::string& objName, eng::Node* parent, bool isActive) {
  return GetObject(objName, nullptr, parent, isActive, true);
}
eng::Node* PoolManager::CreateObject(const Prefab& prefab, eng::Node* parent, bool isActive) {
  return GetObject({}, &prefab, parent, isActive, true);
}
eng::Node* PoolManager::CreateObjectByPool(const std::string& objName, eng::Node* parent, bool isActive) {
  return GetObject(objName, nullptr, parent, isActive, false);
}
eng::Node* PoolManager::CreateObjectByPool(const Prefab& prefab, eng::Node* parent, bool isActive) {
  return GetObject({}, &prefab, parent, isActive, false);
}

void PoolManager::DestoryByRecycle(eng::Node* obj, bool isSetInactive) {
  if (!obj || obj->IsDestroying()) return;
  const std::string name = TemplateName(obj);
  auto& parked = S().recyclePools[name];
  const eng::InstanceId id = obj->GetInstanceID();
  // A second recycle of a parked node stops here, before OnRecycle could run twice.
  if (auto it = parked.find(id); it != parked.end() && it->second) {
    eng::Log::Error("Recycle repeat by Destory -> " + obj->Name());
    return;
  }
  parked[id] = obj;
  obj->SetParent(PoolParent(), false);
  if (isSetInactive)
    obj->SetActive(false);
  else
    obj->SetLocalPosition(OutOfRange);
  obj->SetName(name);
  if (PoolObject* p = HooksOf(obj)) p->OnRecycle();
  auto created = S().createPools.find(name);
  // erase returns 1 when the node was handed out under this name; 0 means it was not registered
  // there, for instance after a rename.
  if (created != S().createPools.end() && created->second.erase(id)) return;  // an emptied entry stays
  eng::Log::Error("PoolManager does not know " + obj->Name() +
                  " and cannot recycle it; it is parked all the same");
}

void PoolManager::DestoryByRecycle(eng::Node* obj, double time) {
  eng::NodeRef ref(obj);
  // The weak reference reads null if the node is freed meanwhile, and the called overload then
  // returns at once.
  Timer::DelayCallBack(time, [ref] { DestoryByRecycle(ref.Get(), true); });
}

namespace {
// Runs the destroy hook while the node still exists, then removes it from createPools only;
// recyclePools is left as it is.
void Unregister(eng::Node* obj) {
  if (PoolObject* p = HooksOf(obj)) p->OnDestory();
  const std::string name = PoolManager::TemplateName(obj);
  auto& created = S().createPools;
  if (auto it = created.find(name); it != created.end()) {
    it->second.erase(obj->GetInstanceID());
    if (it->second.empty()) created.erase(it);
  }
}
}  // namespace

void PoolManager::Destory(eng::Node* obj) {
  if (!obj || obj->IsDestroying()) return;
  Unregister(obj);
  obj->Destroy();
}

void PoolManager::Destory(eng::Node* obj, double time) {
  if (!obj || obj->IsDestroying()) return;
  // The hook and the unregistering happen now and only the destruction waits, so the node no
  // longer counts as handed out during the delay.
  Unregister(obj);
  eng::NodeRef ref(obj);
  Timer::DelayCallBack(time, [ref] {
    if (eng::Node* n = ref.Get()) n->Destroy();
  });
}

void PoolManager::PoolClean() {
  PoolState& s = S();
  for (auto it = s.createPools.begin(); it != s.createPools.end();) {
    // Live erases only inner entries, so the outer iterator stays valid.
    Live(s.createPools, it->first);
    it = it->second.empty() ? s.createPools.erase(it) : std::next(it);
  }
  for (auto& [name, parked] : s.recyclePools)
    for (auto& [id, ref] : parked)
      if (eng::Node* n = ref.Get()) {
        if (PoolObject* p = HooksOf(n)) p->OnDestory();
        n->Destroy();
      }
  s.recyclePools.clear();
}

// Destroys this template's parked nodes only; handed-out ones stay registered and in use.
void PoolManager::PoolClean(const std::string& name) {
  PoolState& s = S();
  if (auto it = s.recyclePools.find(name); it != s.recyclePools.end()) {
    for (auto& [id, ref] : it->second)
      if (eng::Node* n = ref.Get()) {
        if (PoolObject* p = HooksOf(n)) p->OnDestory();
        n->Destroy();
      }
    s.recyclePools.erase(it);
  }
  if (auto* created = Live(s.createPools, name); created && created->empty()) s.createPools.erase(name);
}

void PoolManager::ResetForTests() { S() = PoolState{}; }
