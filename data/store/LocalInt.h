#pragma once
// One stored int bound to one key; writing Data persists it and tells the callback.
#include <functional>
#include <string>

class LocalInt {
 public:
  using Callback = std::function<void(int)>;

  explicit LocalInt(std::string key, Callback callback = {});
  LocalInt(std::string key, int defaultValue, Callback callback = {});

  int Data() const { return data; }
  void SetData(int value);

  std::string index;
  int data = 0;
  Callback action;
};
