#pragma once
#include <string>

struct SignInData {
  int id = 0;        // row number from 0
  std::string type;  // reward kind
  int num = 0;
};
