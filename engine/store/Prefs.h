#pragma once
// The platform preference store: 32-bit ints and strings under string keys, a has-key
// test and an explicit flush. Game code calls the static Prefs operations; the backend
// behind them is a SQLite file in the player's data folder (SqlitePrefBackend), or
// memory in tests. The app calls Tick() every frame, Checkpoint() when it goes to the
// background, and Close() when it quits.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// One stored value: an int or a string under its key.
struct PrefEntry {
  std::string key;
  std::variant<int32_t, std::string> value;
};

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // Commits every write so far to storage; false when that failed (the values stay
  // in memory and the next flush retries).
  virtual bool Flush() = 0;
  // Called from the frame loop; a backend may commit pending writes on its own here.
  virtual void Tick() {}
  // A clean quit: commits and releases the storage.
  virtual bool Close() { return Flush(); }
  // Commits and makes the storage self-contained (journal folded in, backup refreshed);
  // the app calls it whenever it pauses.
  virtual bool Checkpoint() { return Flush(); }
  // Why saving fails at the moment, in a few words; empty while saving works.
  virtual std::string Problem() const { return {}; }
  // Forgets every write not yet committed: reads give the stored values again.
  virtual void DiscardPending() {}
  // Every key with its value (committed or not), sorted by key: what a save export holds.
  // Stand-in backends of tests that cannot list their keys give none.
  virtual std::vector<PrefEntry> Entries() const { return {}; }
};

// Keeps everything in memory; the default backend until a file store is installed.
class MemoryPrefBackend final : public PrefBackend {
 public:
  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
  void SetInt(const std::string& key, int32_t value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool Flush() override { return true; }
  std::vector<PrefEntry> Entries() const override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_ = MakeImpl();
  static std::shared_ptr<Impl> MakeImpl();
};

class Prefs {
 public:
  static bool HasKey(const std::string& key) { return Backend().HasKey(key); }
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0) {
    return Backend().GetInt(key, defaultValue);
  }
  static void SetInt(const std::string& key, int32_t value) { Backend().SetInt(key, value); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Backend().GetString(key, defaultValue);
  }
  static void SetString(const std::string& key, const std::string& value) { Backend().SetString(key, value); }
  static bool Save() { return Held() || Backend().Flush(); }
  static void Tick() {
    if (!Held()) Backend().Tick();
  }
  // A clean quit; writes still held are dropped, not stored.
  static bool Close() {
    if (Held()) Backend().DiscardPending();
    return Backend().Close();
  }
  static bool Checkpoint() { return Held() || Backend().Checkpoint(); }
  // While held, writes stay in memory and nothing reaches storage: a start-up that may still
  // fail holds them, and drops them (DiscardPending) when it does.
  static void HoldWrites(bool hold) { HeldFlag() = hold; }
  static bool Held() { return HeldFlag(); }
  static void DiscardPending() { Backend().DiscardPending(); }
  static std::string Problem() { return Backend().Problem(); }

  static PrefBackend& Backend();
  static bool& HeldFlag();
  // Replaces the backend (the old one is destroyed); nullptr installs a fresh memory store.
  static void Install(std::unique_ptr<PrefBackend> backend);
  // A fresh, empty memory store: the one reset used by tests.
  static void ResetForTests() { Install(nullptr); }
};

}  // namespace eng
