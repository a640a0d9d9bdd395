#pragma once
#include <string>

struct ClothData {
  std::string id;
  std::string staffId;
  std::string icon;
  int service = 0;  // service bonus while worn
};
