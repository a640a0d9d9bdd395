#pragma once
// A map that iterates in insertion order (table row order) and keeps its values at
// stable addresses, so handles can be held by pointer (orders, screens, scene objects).
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
 public:
  // Nullptr when the key is absent.
  V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // Returns nullptr (and keeps the map unchanged) when the key is already present.
  V* Add(const K& key, std::unique_ptr<V> value) {
    if (Contains(key)) return nullptr;
    V* raw = value.get();
    owned_.push_back(std::move(value));
    keys_.push_back(key);
    order_.push_back(raw);
    index_.emplace(key, raw);
    return raw;
  }

  void Clear() {
    index_.clear();
    order_.clear();
    keys_.clear();
    owned_.clear();
  }

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  // Values in insertion order, as pointers.
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }
  const std::vector<V*>& Values() const { return order_; }
  const std::vector<K>& Keys() const { return keys_; }

 private:
  std::vector<std::unique_ptr<V>> owned_;
  std::vector<K> keys_;
  std::vector<V*> order_;
  std::unordered_map<K, V*> index_;
};
