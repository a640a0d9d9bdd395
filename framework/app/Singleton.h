#pragma once
// A lazily created process-wide instance of a plain class with a public parameterless
// constructor:  PlayerData& p = Singleton<PlayerData>::Inst();
#include <memory>

template <class T>
class Singleton {
 public:
  static T& Inst() {
    if (!inst()) inst() = std::make_unique<T>();
    return *inst();
  }
  static bool Exists() { return inst() != nullptr; }
  // The next Inst() builds a fresh instance.
  static void ResetForTests() { inst().reset(); }

 private:
  static std::unique_ptr<T>& inst() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
