#pragma once
// One guest group's order: dishes with their portion counts, in the order they were
// added (the table's bubble shows the first or the last locked one).
#include <cstddef>
#include <utility>
#include <vector>

class DishHindle;

class DishOrder {
 public:
  // Adds `portions` to the dish, appending it when new.
  void Add(DishHindle* dish, int portions) {
    for (auto& entry : entries_) {
      if (entry.first == dish) {
        entry.second += portions;
        return;
      }
    }
    entries_.emplace_back(dish, portions);
  }
  int Count(const DishHindle* dish) const {
    for (const auto& entry : entries_)
      if (entry.first == dish) return entry.second;
    return 0;
  }
  int Portions() const {
    int total = 0;
    for (const auto& entry : entries_) total += entry.second;
    return total;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<DishHindle*, int>> entries_;
};
