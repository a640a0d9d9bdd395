#pragma once
// Base of everything a handle may point at (nodes, components, tweens). Each object gets
// a process-unique instance id and a slot in one registry, so a Weak<T> can tell in O(1)
// whether its target still lives: callbacks then hold ids, never raw pointers.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

using InstanceId = int32_t;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the whole run, never reused; never 0.
  InstanceId GetInstanceID() const { return id_; }
  uint32_t RegistrySlot() const { return slot_; }

 private:
  InstanceId id_;
  uint32_t slot_;
};

class ObjectRegistry {
 public:
  struct Slot {
    Object* object = nullptr;
    InstanceId id = 0;
  };

  // The live object in `slot` when it still carries `id`, else nullptr.
  static Object* Lookup(uint32_t slot, InstanceId id) {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.id == id ? s.object : nullptr;
  }
  static size_t LiveCount() { return live_; }

 private:
  friend class Object;
  static uint32_t Register(Object* object, InstanceId id);
  static void Unregister(uint32_t slot);

  // Constant-initialised (no static-constructor work). Objects must not outlive main().
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> free_;
  static inline size_t live_ = 0;
  static inline InstanceId nextId_ = 1;
};

}  // namespace eng
