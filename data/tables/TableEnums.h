#pragma once
// Enumerations stored in the configuration tables. They live at namespace scope so
// headers can name them without pulling in the models; each model re-exports its own
// (Dish::FoodType, D_Task::TaskType, ...). Values are the integers the tables store.

enum class FoodType { Dish = 0, Drinks = 1, StapleFood = 2 };

// `All` is only a filter meaning every group; no dish row carries it.
enum class DishSystem {
  ChuanCai = 0,
  HuiCai = 1,
  JiangZeCai = 2,
  JiuShui = 3,  // drinks
  LuCai = 4,
  MinYueCai = 5,
  XiangCai = 6,
  ZhuShi = 7,  // staple food
  All = 8,
};

// Achievement tab.
enum class AType { operate = 0, promote = 1, incentive = 2 };

enum class AchievementType {
  Service = 0,
  GetCoin = 1,
  UnlockStaff = 2,
  UpgradeStaff = 3,
  StaffNum = 4,
  UnlockDecoration = 5,
  DecorationNum = 6,
  UnlockDish = 7,
  UpgradeDish = 8,
  DishNum = 9,
  ADsNum = 10,
  LoginNum = 11,
  OnlineNum = 12,
};

enum class TaskType {
  UnlockDecoration = 0,
  UnlockStaff = 1,
  Service = 2,
  BuyDish = 3,
  DecorationScore = 4,
  UpgradeDish = 5,
  OwnStaff = 6,
  Level = 7,
  OwnDish = 8,
  UpgradeStaff = 9,
  ServiceScore = 10,
  DishScore = 11,
};

// The three scores a restaurant level demands.
enum class ConditionType { Facility = 0, Serve = 1, Food = 2 };
