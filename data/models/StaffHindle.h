#pragma once
// One staff member: the row and the player's state for it (hired level, outfit worn).
#include <string>

#include "data/tables/StaffData.h"

class StaffHindle {
 public:
  StaffHindle(StaffData row, int rowIndex);

  StaffData data;
  int index = 0;           // row index in the table
  int level = -1;          // -1 not hired, 0..9 hired at that level
  std::string LevelIndex;  // "Staff_Level" + id
  std::string ClothIndex;  // "Staff_Cloth" + id
  std::string clothId;     // outfit worn

  int Level() const { return level; }
  void SetLevel(int value);
  bool IsUnlock() const { return level >= 0; }
  bool IsMaxLevel() const { return level > 8; }
  // Hire price when not hired, else the cost of the next level.
  int Price() const;
  // Service score with the worn outfit's bonus; 0 when not hired.
  int Score() const;
  // Effect value; 0 when not hired.
  float Work() const;
  float NextWork() const;
  // Next level's score, without the outfit bonus.
  int NextScore() const;
  const std::string& ClothId() const { return clothId; }
  void SetClothId(const std::string& value);
  // What an idle worker found: the first reward whose running rate sum exceeds a
  // uniform draw, else the first reward.
  MoyuAward Award() const;
};
