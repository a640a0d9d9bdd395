#pragma once
// Two elements are equal when their keys are; an element hashes as its key.
#include <functional>
#include <utility>

template <class T, class V>
class CommonEqualityComparer {
 public:
  using KeyEqual = std::function<bool(const V&, const V&)>;

  explicit CommonEqualityComparer(std::function<V(const T&)> keySelector,
                                  KeyEqual comparer = std::equal_to<V>())
      : keySelector(std::move(keySelector)), comparer(std::move(comparer)) {}

  bool Equals(const T& x, const T& y) const { return comparer(keySelector(x), keySelector(y)); }
  size_t GetHashCode(const T& obj) const { return std::hash<V>()(keySelector(obj)); }

  std::function<V(const T&)> keySelector;
  KeyEqual comparer;
};
