#pragma once
// Coins of the ad reward per restaurant level number, from the one ad-level table.
#include <map>

class AdLevelManager {
 public:
  static inline bool hasInit = false;
  static inline std::map<int, int> adLevelDatas;

  // Loads "Data/AdLevel" once; throws TableError when it cannot be used.
  static void Init();
  // The amount for a level number; 1 (with an error logged) for a level with no row.
  static int GetAdLevel(int key);

  static void ResetForTests();
};
