/*
 * Keeps component types in a name-sorted map inside one shared instance; templates look entries up
 * by name, while NameOf scans the map by type and falls back to the compiler's name.
 */
#include "engine/template/ComponentRegistry.h"

#include "engine/base/Log.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::ResetForTests() { Instance().entries_.clear(); }

bool ComponentRegistry::Add(Entry e) {
  auto it = entries_.find(e.name);
  if (it != entries_.end() && it->second.type != e.type) {
    Log::Error("ComponentRegistry: \"" + e.name + "\" is already registered for another type");
    return false;
  }
  // The move happens in the assignment itself, after e.name has picked the slot.
  entries_[e.name] = std::move(e);
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
  for (const auto& [name, e] : entries_)
    if (e.type == std::type_index(type)) return name;
  return type.name();
}

}  // namespace eng
