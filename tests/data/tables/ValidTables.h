/*
 * Builds a table set in memory whose rows refer to each other correctly, and writes it out as JSON
 * files. The constructor fills the vectors so that later rows can use earlier ones: a decoration
 * unlocks after the one pushed before it, and outfits, sign-in gifts and tasks name staff who
 * exist. Tests change the public vectors and then call Write for the whole set, or WriteFolder to
 * replace a single language folder.
 */
#pragma once
// A small table set that keeps every cross-table rule, for tests to break one rule at a
// time. Both language folders get the same rows.
#include <string>
#include <vector>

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
#include "data/tables/OnLineData.h"
#include "data/tables/PathTool.h"
#include "data/tables/PayAwardData.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/SelectionData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StaffData.h"
#include "data/tables/TaskData.h"
#include "tests/data/tables/TableFixture.h"
#include "tools/validate/LanguageKeys.h"

// Positions are part of the contract, since tests pick rows by index: staff[0] is w1, cloth[2] the
// second outfit, dishes[10] my_dzxlp. Append new rows rather than insert them. The online,
// achievements and selection vectors stay empty but are still written, so their files exist with
// no rows.
struct ValidTables {
  std::vector<RestaurantData> levels;
  std::vector<DishData> dishes;
  std::vector<DecorationPartData> slots;
  std::vector<DecorationData> decorations;
  std::vector<StaffData> staff;
  std::vector<GuestData> guests;
  std::vector<TaskData> tasks;
  std::vector<OnLineData> online;
  std::vector<PayAwardData> packs;
  std::vector<ClothData> cloth;
  std::vector<SignInData> signIn;
  std::vector<CropData> crops;
  std::vector<AchievementData> achievements;
  std::vector<SelectionData> selection;
  std::vector<GuideData> guide;
  std::vector<LanguageData> language;
  std::vector<AdLevelData> adLevels;

  ValidTables() {
    // Each crop carries its own index, because a crop's id has to equal its row index.
    for (int i = 0; i < 2; ++i) crops.push_back(CropData{1, "seed" + std::to_string(i), i, 60, 10, 20});
    for (int i = 0; i < 3; ++i) {
      RestaurantData r;
      r.level = i + 1;
      // One weight per crop; a third weight, or a third crop without one, would break the seed
      // weight rule.
      r.seedRate = {0.5f, 0.5f};
      levels.push_back(r);
    }
    for (const char* id : {"my_yscx", "x_zjd", "zs_mf", "zs_mt", "js_kl", "js_tgy", "jz_xhcy", "my_se",
                           "c_myss", "jz_njky", "my_dzxlp"}) {
      DishData d;
      d.id = id;
      // rfind with position 0 can match only at the start, so this is a prefix test. It makes
      // js_kl and js_tgy the drinks that the starting menu needs.
      d.dishSystem = std::string(id).rfind("js_", 0) == 0 ? DishSystem::JiuShui : DishSystem::ChuanCai;
      dishes.push_back(d);
    }
    // The number of slot types per area: 6 + 28 + 7 = 41 slots, and with ten candidates each, 410
    // decorations.
    const std::pair<Room, int> areas[] = {{Room::OutDoor, 6}, {Room::HouseIn, 28}, {Room::kitchen, 7}};
    for (auto [room, count] : areas) {
      for (int type = 0; type < count; ++type) {
        DecorationPartData slot;
        slot.room = room;
        slot.type = type;
        slot.part = "part" + std::to_string(type);
        for (int k = 0; k < 10; ++k) {
          DecorationData d;
          // Room, type and candidate together make the id unique. Candidate 4 of OutDoor type 3 is
          // "d0_3_4" and sits at decorations[34].
          d.id = "d" + std::to_string(static_cast<int>(room)) + "_" + std::to_string(type) + "_" +
                 std::to_string(k);
          // The first candidate has "0" and waits for nothing; the others wait for the one just
          // pushed. Chains therefore stay within their slot, have no loops, and back() is never
          // called on an empty vector.
          d.unlock = k == 0 ? "0" : decorations.back().id;
          d.room = room;
          d.part = "Part" + std::to_string(type);  // parts compare without regard to case
          // an effect the restaurant reads: a dining table's meal time, else the guests' patience
          const bool table = room == Room::HouseIn && ((type >= 5 && type <= 10) || (type >= 19 && type <= 26));
          // The effect has to suit the slot: a meal time effect on a slot that is no table is
          // reported.
          d.decorationFunc = table ? DecorationFunc::DownMealTime : DecorationFunc::UpWaitTime;
          decorations.push_back(d);
          slot.decorationes[static_cast<size_t>(k)] = d.id;
        }
        slots.push_back(slot);
      }
    }
    for (const char* id : {"w1", "fwy_cs"}) {
      StaffData s;
      s.id = id;
      // Coins can hire w1 (0) but not fwy_cs (2), so exactly one staff member counts for the tasks
      // below.
      s.getType = std::string(id) == "fwy_cs" ? 2 : 0;
      s.defaultCloth = std::string("cloth_") + id;
      staff.push_back(s);
      // Staff and outfit point at each other: the default outfit needs a row, and that row has to
      // name its owner.
      cloth.push_back(ClothData{s.defaultCloth, id, "", 0});
    }
    staff[0].cloth = "cloth_w1_red";
    cloth.push_back(ClothData{"cloth_w1_red", "w1", "", 3});
    for (int i = 0; i < 9; ++i) guests.push_back(GuestData{i, "g", {1, 2}, "Guest" + std::to_string(i)});
    for (int i = 0; i < 7; ++i) signIn.push_back(SignInData{i, "硬币", 100});
    // With these two changes the week holds a currency, an outfit and a staff member, the three
    // kinds of gift a sign-in row may name.
    signIn[3].type = "cloth_w1_red";
    signIn[6].type = "w1";
    // Starts with sixteen packs of the same shape, each giving something and having a purchase
    // limit and an ad count; the lines after the loop adjust the rows that need another shape.
    for (int i = 0; i < 16; ++i) {
      PayAwardData p;
      p.type = i;
      p.coinNum = 1000;
      p.couldBuyTimes = 3;
      p.adTimes = 1;
      packs.push_back(p);
    }
    packs[1].couldBuyTimes = 1;
    packs[5].couldBuyTimes = 1;
    packs[12].couldBuyTimes = 1;
    packs[12].adTimes = 0;  // a free gift
    // Row 13 is the discount pack, and the validator accepts no getType but 2 there.
    packs[13].getType = 2;
    packs[13].popTimes = 1;
    packs[2].getTime = 3600;  // a timed gift
    packs[2].adTimes = 0;
    // Keeps the order of UsedLanguageKeys, which a test relies on for its first row. The {0} in
    // all three texts satisfies the keys that need a placeholder.
    for (const UsedLanguageKey& used : UsedLanguageKeys())
      language.push_back(LanguageData{used.key, "中{0}", "en {0}", "vi {0}"});
    adLevels.push_back(AdLevelData{1, 100});
    tasks.push_back(TaskData{1, "", TaskType::Service, "5", Currency::Coin, 10});
    tasks.push_back(TaskData{2, "", TaskType::UnlockStaff, "w1", Currency::Coin, 10});
    // The target is text even when it is a count. It may not exceed the staff that coins can hire,
    // which is 1 here.
    tasks.push_back(TaskData{3, "", TaskType::OwnStaff, "1", Currency::Coin, 10});
    guide.push_back(GuideData{"Level", {GuideItem{}}});
  }

  // The root has to end in a slash, because the table name is appended as it is. Language and
  // AdLevel are left out, as they lie directly in Data and are shared by the folders.
  void WriteFolder(const ScratchAssets& assets, const std::string& root) const {
    assets.Write(root + "Restaurant", levels);
    assets.Write(root + "Dish", dishes);
    assets.Write(root + "DecorationPart", slots);
    assets.Write(root + "Decoration", decorations);
    assets.Write(root + "Staff", staff);
    assets.Write(root + "Guest", guests);
    assets.Write(root + "Task", tasks);
    assets.Write(root + "OnlineAward", online);
    assets.Write(root + "PayAward", packs);
    assets.Write(root + "Cloth", cloth);
    assets.Write(root + "SignIn", signIn);
    assets.Write(root + "Crop", crops);
    assets.Write(root + "Achievement", achievements);
    assets.Write(root + "Selection", selection);
    assets.Write(root + "Guide", guide);
  }
  void Write(const ScratchAssets& assets) const {
    for (const char* folder : PathTool::kFolders) WriteFolder(assets, "Data/" + std::string(folder) + "/");
    assets.Write("Data/Language", language);
    assets.Write("Data/AdLevel", adLevels);
  }
};
