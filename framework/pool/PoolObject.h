#pragma once
// Base of components that want to know about their pooled life (PoolManager). The hooks run
// in this order over an object's life: OnCreate once after it was made from its template;
// OnFetch on every hand-out (new or reused), before it is activated and parented; OnRecycle
// each time it is parked; OnDestory right before the pool destroys it.
#include "engine/core/Component.h"

class PoolObject : public eng::Component {
 public:
  virtual void OnCreate() {}
  virtual void OnFetch() {}
  virtual void OnRecycle() {}
  virtual void OnDestory() {}
};
