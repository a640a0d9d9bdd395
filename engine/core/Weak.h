#pragma once
// A handle that goes null when its target is freed. Store these (not raw pointers) in
// anything that may outlive its target: routines, tweens, timers, callbacks.
#include "engine/core/Object.h"

namespace eng {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) { Reset(target); }  // NOLINT: implicit on purpose, like a pointer
  Weak& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* Get() const { return id_ ? static_cast<T*>(ObjectRegistry::Lookup(slot_, id_)) : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when this handle once pointed at something that is gone now.
  bool Expired() const { return id_ != 0 && Get() == nullptr; }
  InstanceId Id() const { return id_; }
  void Reset(T* target = nullptr) {
    if (target) {
      const Object* o = target;
      slot_ = o->RegistrySlot();
      id_ = o->GetInstanceID();
    } else {
      slot_ = 0;
      id_ = 0;
    }
  }
  bool operator==(const Weak& o) const { return id_ == o.id_; }

 private:
  uint32_t slot_ = 0;
  InstanceId id_ = 0;
};

}  // namespace eng
