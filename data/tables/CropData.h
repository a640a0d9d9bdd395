/*
 * One row of the crop table, the row type of LocalCrop.
 */
#pragma once
#include <string>

struct CropData {
  int needLevel = 0;
  std::string seedName;
  int id = 0;
  int ripeTime = 0;
  int sold = 0;
  int award = 0;
};
