/*
 * Ties each row type to its table file. A struct here inherits its storage and LoadFrom from
 * LocalDataBase and adds a static Path(), which LoadLocal passes to LoadFrom. Paths carry no
 * extension, because LoadFrom appends ".json". The folder is looked up when Path() is called, so a
 * table already loaded keeps its rows after a language change until it is loaded again.
 */
#pragma once
// Every table asset of the game and its load path. The per-language tables come from the
// folder PathTool picks; the texts and the ad levels exist once.
#include <string>

#include "data/tables/AchievementData.h"
#include "data/tables/AdLevelData.h"
#include "data/tables/ClothData.h"
#include "data/tables/CropData.h"
#include "data/tables/DecorationData.h"
#include "data/tables/DecorationPartData.h"
#include "data/tables/DishData.h"
#include "data/tables/GuestData.h"
#include "data/tables/GuideData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/LocalDataBase.h"
#include "data/tables/OnLineData.h"
#include "data/tables/PathTool.h"
#include "data/tables/PayAwardData.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/SelectionData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StaffData.h"
#include "data/tables/TaskData.h"

struct LocalRestaurant : LocalDataBase<RestaurantData> {
  static std::string Path() { return PathTool::GetDataRootPath("Restaurant"); }
};
struct LocalDish : LocalDataBase<DishData> {
  // With the "EN" folder this gives "Data/EN/Dish", and the file read is Data/EN/Dish.json.
  static std::string Path() { return PathTool::GetDataRootPath("Dish"); }
};
struct LocalDecorationPart : LocalDataBase<DecorationPartData> {
  static std::string Path() { return PathTool::GetDataRootPath("DecorationPart"); }
};
struct LocalDecoration : LocalDataBase<DecorationData> {
  static std::string Path() { return PathTool::GetDataRootPath("Decoration"); }
};
struct LocalStaff : LocalDataBase<StaffData> {
  static std::string Path() { return PathTool::GetDataRootPath("Staff"); }
};
struct LocalGuest : LocalDataBase<GuestData> {
  static std::string Path() { return PathTool::GetDataRootPath("Guest"); }
};
struct LocalTask : LocalDataBase<TaskData> {
  static std::string Path() { return PathTool::GetDataRootPath("Task"); }
};
// The file is "OnlineAward" although the sheet is "OnLineAward".
struct LocalOnLineAward : LocalDataBase<OnLineData> {
  // The text must match the file name, not the struct name; a name with no file makes the load
  // throw TableError.
  static std::string Path() { return PathTool::GetDataRootPath("OnlineAward"); }
};
struct LocalPayAward : LocalDataBase<PayAwardData> {
  static std::string Path() { return PathTool::GetDataRootPath("PayAward"); }
};
struct LocalCloth : LocalDataBase<ClothData> {
  static std::string Path() { return PathTool::GetDataRootPath("Cloth"); }
};
struct LocalSignIn : LocalDataBase<SignInData> {
  static std::string Path() { return PathTool::GetDataRootPath("SignIn"); }
};
struct LocalCrop : LocalDataBase<CropData> {
  static std::string Path() { return PathTool::GetDataRootPath("Crop"); }
};
struct LocalAchievement : LocalDataBase<AchievementData> {
  static std::string Path() { return PathTool::GetDataRootPath("Achievement"); }
};
struct LocalSelection : LocalDataBase<SelectionData> {
  static std::string Path() { return PathTool::GetDataRootPath("Selection"); }
};
struct LocalGuide : LocalDataBase<GuideData> {
  static std::string Path() { return PathTool::GetDataRootPath("Guide"); }
};
struct LocalLanguage : LocalDataBase<LanguageData> {
  // Each row holds the text in all three languages, so the path does not depend on the current
  // one.
  static std::string Path() { return "Data/Language"; }
};
struct LocalAdLevel : LocalDataBase<AdLevelData> {
  // The rows hold only numbers, with no text to translate, so one file serves each language.
  static std::string Path() { return "Data/AdLevel"; }
};
