/*
 * One row of the pay award table; the coin and food amounts are 64-bit.
 */
#pragma once
#include <cstdint>
#include <string>

struct PayAwardData {
  int type = 0;  // row number from 0
  std::string show;
  int64_t coinNum = 0;
  int64_t foodNum = 0;
  int couldBuyTimes = 0;
  int getTime = 0;  // seconds
  int getType = 0;
  int popTimes = 0;
  int adTimes = 0;
};
