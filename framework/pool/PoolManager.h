#pragma once
// Every object the game makes at run time from a template (windows, guests, list items,
// tips, darts) comes through here (the Object Pool pattern). Objects are made by template
// name (looked up in ResPath) and either destroyed, or parked under "ObjectPool" for reuse.
//
//   eng::Node* tip = PoolManager::CreateObjectByPool("TipItem", spawn, true);   // reuses
//   PoolManager::DestoryByRecycle(tip, true);                                    // parks
//   auto* item = PoolManager::CreateObjectByPool<DishItem>("DishItem", content, true);
//
// An object's template name is its node name with every "(Clone)" removed.
#include <map>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"
#include "framework/pool/Prefab.h"

class PoolManager {
 public:
  using Registry = std::map<std::string, std::map<eng::InstanceId, eng::NodeRef>>;

  static constexpr eng::Vec3 OutOfRange{9000, 9000, 9000};

  // Always a new object, made by name from the path table.
  static eng::Node* CreateObject(const std::string& objName, eng::Node* parent, bool isActive);
  // A new object from a loaded template (its root's name is the template name).
  static eng::Node* CreateObject(const Prefab& prefab, eng::Node* parent, bool isActive);
  // A parked object of that template when there is one, else a new one.
  static eng::Node* CreateObjectByPool(const std::string& objName, eng::Node* parent, bool isActive);
  static eng::Node* CreateObjectByPool(const Prefab& prefab, eng::Node* parent, bool isActive);

  // Typed forms: the component of that type on the resulting object (null if none).
  template <class T>
  static T* CreateObject(const std::string& objName, eng::Node* parent, bool isActive) {
    eng::Node* n = CreateObject(objName, parent, isActive);
    return n ? n->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* CreateObjectByPool(const std::string& objName, eng::Node* parent, bool isActive) {
    eng::Node* n = CreateObjectByPool(objName, parent, isActive);
    return n ? n->GetComponent<T>() : nullptr;
  }

  // Parks the object for reuse: inactive, or left active at OutOfRange.
  static void DestoryByRecycle(eng::Node* obj, bool isSetInactive);
  // The same after `time` seconds of game time (parked inactive).
  static void DestoryByRecycle(eng::Node* obj, double time);
  // Unregisters the object and destroys it (at the end of the frame, or after `time` s).
  static void Destory(eng::Node* obj);
  static void Destory(eng::Node* obj, double time);

  // The template has a handed-out or a parked object. An empty name logs
  // "PoolManager objName is null" and answers false.
  static bool IsExist(const std::string& objName);
  static bool IsExist(const eng::Node* obj);

  // Destroys every parked object (and drops empty handed-out entries).
  static void PoolClean();
  static void PoolClean(const std::string& name);

  // The parent of parked objects, "ObjectPool", made on first use.
  static eng::Node* PoolParent();
  static const Registry& GetCreatePool();
  static const Registry& GetRecyclePool();

  // The node name without "(Clone)".
  static std::string TemplateName(const eng::Node* obj);

  // Forgets both registries and the pool parent (the objects are left to their scene).
  static void ResetForTests();

 private:
  static eng::Node* GetObject(const std::string& objName, const Prefab* prefab, eng::Node* parent,
                              bool isActive, bool isNew);
  static eng::Node* NewObject(const std::string& name, eng::Node* parent);
  static eng::Node* InstantiateObject(const Prefab* prefab, eng::Node* parent);
};
