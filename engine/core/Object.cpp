#include "engine/core/Object.h"

namespace eng {

Object::Object() : id_(0), slot_(0) {
  id_ = ObjectRegistry::nextId_++;
  slot_ = ObjectRegistry::Register(this, id_);
}

Object::~Object() { ObjectRegistry::Unregister(slot_); }

uint32_t ObjectRegistry::Register(Object* object, InstanceId id) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[slot] = {object, id};
  ++live_;
  return slot;
}

void ObjectRegistry::Unregister(uint32_t slot) {
  // The id stays 0 in a free slot, so a stale handle (id != 0) never matches it.
  slots_[slot] = {};
  free_.push_back(slot);
  --live_;
}

}  // namespace eng
