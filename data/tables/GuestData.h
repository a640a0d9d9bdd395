#pragma once
#include <array>
#include <string>

struct GuestData {
  int id = 0;
  std::string name;
  std::array<int, 2> orderNum{};  // least and most dishes one guest orders
  std::string res;                // figure template name
};
