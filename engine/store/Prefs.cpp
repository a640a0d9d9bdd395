/*
 * Holds the in-memory preference store and the process-wide slot through which the static Prefs
 * calls reach their backend. Backend puts a memory store in an empty slot, so calls made before
 * Install work, but Install does not carry their values over to the new backend.
 */
#include "engine/store/Prefs.h"

#include <algorithm>

#include <unordered_map>
#include <variant>

namespace eng {

struct MemoryPrefBackend::Impl {
  // A key holds either kind, as the platform store does; reading the other kind
  // gives the default.
  std::unordered_map<std::string, std::variant<int32_t, std::string>> values;
};

// make_shared needs the complete Impl, so this lives here. The shared_ptr remembers how to destroy
// it, which lets the header leave the type incomplete.
std::shared_ptr<MemoryPrefBackend::Impl> MemoryPrefBackend::MakeImpl() { return std::make_shared<Impl>(); }

bool MemoryPrefBackend::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

int32_t MemoryPrefBackend::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;
}

// Assignment replaces the kind along with the value: an int set over a string leaves no string
// behind.
void MemoryPrefBackend::SetInt(const std::string& key, int32_t value) { impl_->values[key] = value; }

std::string MemoryPrefBackend::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void MemoryPrefBackend::SetString(const std::string& key, const std::string& value) {
  impl_->values[key] = value;
}

std::vector<PrefEntry> MemoryPrefBackend::Entries() const {
  std::vector<PrefEntry> out;
  for (const auto& [key, value] : impl_->values) out.push_back({key, value});
  // The hash map has no useful order, so sorting by key makes the list repeatable.
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

namespace {
std::unique_ptr<PrefBackend>& Slot() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::unique_ptr<PrefBackend> backend;
  return backend;
}
}  // namespace

PrefBackend& Prefs::Backend() {
  auto& b = Slot();
  if (!b) b = std::make_unique<MemoryPrefBackend>();
  return *b;
}

void Prefs::Install(std::unique_ptr<PrefBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<MemoryPrefBackend>();
  // A hold belongs to the backend it was set for; the new one starts with writes let through.
  HeldFlag() = false;
}

bool& Prefs::HeldFlag() {
  static bool held = false;
  return held;
}

}  // namespace eng
