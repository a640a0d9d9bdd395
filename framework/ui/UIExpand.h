#pragma once
// A component of a child found by path, with information logs instead of errors.
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

class UIExpand {
 public:
  template <class T>
  static T* Find(const eng::Node* source, const std::string& name) {
    if (!source) {
      eng::Log::Info("soure is null");
      return nullptr;
    }
    eng::Node* child = source->Find(name);
    if (!child) {
      eng::Log::Info("未在 " + source->Name() + " 下找到 " + name);
      return nullptr;
    }
    T* c = child->GetComponent<T>();
    if (!c) eng::Log::Info("未在 " + name + " 中获取到 " + typeid(T).name() + " 类型组件");
    return c;
  }
};
