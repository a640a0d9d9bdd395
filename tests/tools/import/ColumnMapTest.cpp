// Every table read from a workbook with a distinct value in every mapped column, so a
// column read into the wrong field or a conversion left out shows.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/tools/import/FixtureBook.h"
#include "tests/tools/support/TempDir.h"
#include "tools/import/ExcelRead.h"

using fixture::FixtureBook;

// The workbooks are written once for the whole suite because the tests only read them. The log
// capture is an ordinary member, so each test begins with its own.
class ColumnMapTest : public ::testing::Test {
 protected:
  // The main workbook gets one full row per table. Language and AdLevel live in workbooks of their
  // own with a single sheet, so each needs its own file.
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempDir();
    FixtureBook().FillAll().Write(Config());
    FixtureBook(1).Rows(0, {fixture::FullRow("Language")}).Write(dir_->File("Language.xlsx"));
    FixtureBook(1).Rows(0, {fixture::FullRow("AdLevel")}).Write(dir_->File("AdLevel.xlsx"));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // Valid only between suite set-up and tear-down, while dir_ points to a directory.
  static std::string Config() { return dir_->File("Config.xlsx"); }

  // Reads a table that should hold exactly one row. A wrong count is recorded without stopping the
  // test, and an empty result gives a default T, so the field checks that follow fail one by one
  // instead of indexing an empty vector. T must be the row type that belongs to the name, or the
  // read comes back empty.
  template <class T>
  static T Only(const std::string& name, const std::string& path = Config()) {
    std::vector<T> rows = ExcelRead::GetExcelData<T>(path, name);
    EXPECT_EQ(rows.size(), 1u) << name;
    return rows.empty() ? T{} : rows[0];
  }

  eng::LogCapture log_;
  static testsupport::TempDir* dir_;
};

testsupport::TempDir* ColumnMapTest::dir_ = nullptr;

TEST_F(ColumnMapTest, LevelsDishesAndSlots) {
  // The expected values are the cells of FullRow("Restaurant") in column order, so a change there
  // must be made here too.
  auto level = Only<RestaurantData>("Restaurant");
  EXPECT_EQ(level.level, 3);
  EXPECT_EQ(level.name, "Bistro");
  EXPECT_EQ(level.icon, "level_1");
  EXPECT_FLOAT_EQ(level.account, 0.35f);  // percent cell
  EXPECT_EQ(level.offline, 4);
  EXPECT_EQ(level.facilityScore, 100);
  EXPECT_EQ(level.serveScore, 200);
  EXPECT_EQ(level.foodScore, 300);
  EXPECT_EQ(level.coin, 5000);
  EXPECT_EQ(level.food, 60);
  // Also a percent cell: "15" becomes 0.15, while the cost beside it stays a plain 25.
  EXPECT_FLOAT_EQ(level.rubishRate, 0.15f);
  EXPECT_EQ(level.rubishCost, 25);
  EXPECT_EQ(level.seedRate, (std::vector<float>{1.0f, 2.5f, 0.0f}));
  // Not a percent: the cell "1.5" is taken as it stands.
  EXPECT_FLOAT_EQ(level.offlineAward, 1.5f);

  auto dish = Only<DishData>("Dish");
  EXPECT_EQ(dish.order, 7);
  EXPECT_EQ(dish.id, "cc_mpdf");
  EXPECT_EQ(dish.name, "Mapo tofu");
  EXPECT_EQ(dish.describe, "Hot");
  // The cell's text is both mapped to an enum value and kept as written, so each mapped column of
  // this kind has two checks.
  EXPECT_EQ(dish.foodType, FoodType::StapleFood);
  EXPECT_EQ(dish.foodTypeStr, "Staple");
  EXPECT_EQ(dish.dishSystem, DishSystem::XiangCai);
  EXPECT_EQ(dish.dishSystemStr, "Hunan Cuisine");
  EXPECT_EQ(dish.level, 2);
  EXPECT_EQ(dish.buyPrice, 150);
  // Sold prices sit in every third column from 8: "2.5", "-2.5", "10", "11.49" and "12.5".
  // Rounding halves to even would give 2, -2 and 12 for the three halves.
  EXPECT_EQ(dish.soldPrice, (std::array<int, 5>{3, -3, 10, 11, 13}));  // halves away from zero
  EXPECT_EQ(dish.scores, (std::array<int, 5>{1, 2, 3, 4, 5}));
  // The first grade has no upgrade price, so index 0 stays 0. The third cell of a triple belongs
  // to the next grade: column 10, in the first triple, holds 120 and lands at index 1.
  EXPECT_EQ(dish.upgradePrice, (std::array<int, 5>{0, 120, 220, 320, 420}));
  // The fifth triple has only a sold price and a score, in columns 20 and 21. A loop that read a
  // fifth upgrade price would take this cell.
  EXPECT_EQ(dish.makeTime, 8);  // column 22, right after the fifth triple
  EXPECT_EQ(dish.unlockCurrency, Currency::Money);
  EXPECT_EQ(dish.unlockPrice, 90);
  EXPECT_EQ(dish.dishIcon, "dish_mpdf");

  auto slot = Only<DecorationPartData>("DecorationPart");
  EXPECT_EQ(slot.func, DecorationFunc::UpCleaningSpeed);
  // The cell holds "1", which is stored as 0.
  EXPECT_EQ(slot.type, 0);  // the sheet counts slots from 1
  EXPECT_EQ(slot.room, Room::kitchen);
  EXPECT_EQ(slot.part, "sink");
  // The row's seven cells all go to other fields, so pos keeps zero.
  EXPECT_FLOAT_EQ(slot.pos, 0.0f);
  // The row ends after three ids; the remaining places of the fixed ten are empty strings, not an
  // error.
  EXPECT_EQ(slot.decorationes, (std::array<std::string, 10>{"d1", "d2", "d3", "", "", "", "", "", "", ""}));

  auto decoration = Only<DecorationData>("Decoration");
  EXPECT_EQ(decoration.id, "d1");
  EXPECT_EQ(decoration.name, "Pine table");
  EXPECT_EQ(decoration.unlock, "0");
  EXPECT_EQ(decoration.unlockDescribe, "none");
  EXPECT_EQ(decoration.currency, Currency::Money);
  EXPECT_EQ(decoration.price, 300);
  // This cell says "Bếp" and the one in DecorationPart says "Kitchen": both languages must map to
  // the same room.
  EXPECT_EQ(decoration.room, Room::kitchen);
  EXPECT_EQ(decoration.part, "table");
  EXPECT_EQ(decoration.score, 5);  // 4.5 rounded
  EXPECT_EQ(decoration.describe, "Sturdy");
  // The Vietnamese text here and the English text in the Staff row give the same function, while
  // the Str field keeps the wording of the cell.
  EXPECT_EQ(decoration.decorationFunc, DecorationFunc::UpServiceSpeed);
  EXPECT_EQ(decoration.decorationFuncStr, "Tăng tốc độ phục vụ");
  // A percent cell again: "12" becomes 0.12.
  EXPECT_FLOAT_EQ(decoration.funcValue, 0.12f);
  EXPECT_EQ(decoration.icon, "icon_d1");
  EXPECT_EQ(decoration.roomLevelUnlock, 3);
  // Covers the four tables read in this test: no number failed to parse and no list cell was
  // empty.
  EXPECT_EQ(log_.Count(eng::LogLevel::Warning), 0);
}

TEST_F(ColumnMapTest, StaffAndOutfits) {
  auto staff = Only<StaffData>("Staff");
  EXPECT_EQ(staff.id, "fwy_01");
  EXPECT_EQ(staff.name, "Lin");
  EXPECT_EQ(staff.describe, "Quick");
  EXPECT_EQ(staff.room, Room::OutDoor);
  EXPECT_EQ(staff.type, "waiter");
  EXPECT_EQ(staff.duty, "serves");
  // The single cell "1,800" is a list of two, the obtain type 1 and the price 800, not the number
  // 1800.
  EXPECT_EQ(staff.getType, 1);
  EXPECT_EQ(staff.price, 800);
  EXPECT_FLOAT_EQ(staff.speed, 3.0f);
  EXPECT_EQ(staff.func, DecorationFunc::UpServiceSpeed);
  EXPECT_EQ(staff.funcStr, "Increased speed of service");
  // A percent with a fraction: "12.5" becomes 0.125, whereas the "20.5" in the next column is kept
  // unscaled.
  EXPECT_FLOAT_EQ(staff.work, 0.125f);
  EXPECT_FLOAT_EQ(staff.moyuTime, 20.5f);
  // The cell "硬币,100,30%;粮票,5,70" splits into rewards at the semicolon and into parts at the
  // commas. This must be an ASSERT, because the lines below index both entries.
  ASSERT_EQ(staff.moyuAwards.size(), 2u);
  EXPECT_EQ(staff.moyuAwards[0].awardType, Currency::Coin);
  EXPECT_EQ(staff.moyuAwards[0].award, 100);
  EXPECT_FLOAT_EQ(staff.moyuAwards[0].rate, 0.30f);
  EXPECT_EQ(staff.moyuAwards[1].awardType, Currency::Money);
  EXPECT_EQ(staff.moyuAwards[1].award, 5);
  // The second rate is written "70" without a percent sign and must still give 0.70.
  EXPECT_FLOAT_EQ(staff.moyuAwards[1].rate, 0.70f);
  EXPECT_EQ(staff.score, 10);
  EXPECT_EQ(staff.serveTime, 4);
  EXPECT_EQ(staff.upgradePrice, 200);
  EXPECT_EQ(staff.upgradeLevel, 50);
  // The cell holds "3", read as a percent, while the score step after it stays a whole 2.
  EXPECT_FLOAT_EQ(staff.upgradeWorkLevel, 0.03f);
  EXPECT_EQ(staff.upgradeScoreLevel, 2);
  EXPECT_EQ(staff.icon, "staff_01");
  EXPECT_EQ(staff.defaultCloth, "c1");
  EXPECT_EQ(staff.cloth, "c2");
  EXPECT_EQ(staff.typeIcon, 1);

  auto cloth = Only<ClothData>("Cloth");
  EXPECT_EQ(cloth.id, "c1");
  EXPECT_EQ(cloth.staffId, "fwy_01");
  EXPECT_EQ(cloth.icon, "icon_c1");
  EXPECT_EQ(cloth.service, 7);
}

TEST_F(ColumnMapTest, GuestsGoalsAndRewards) {
  auto guest = Only<GuestData>("Guest");
  EXPECT_EQ(guest.id, 1);
  EXPECT_EQ(guest.name, "Student");
  // Both numbers come from the one cell "1,3", the least and the most dishes.
  EXPECT_EQ(guest.orderNum, (std::array<int, 2>{1, 3}));
  EXPECT_EQ(guest.res, "guest_a");

  auto task = Only<TaskData>("Task");
  EXPECT_EQ(task.id, 1);
  EXPECT_EQ(task.describe, "Buy a dish");
  EXPECT_EQ(task.type, TaskType::BuyDish);
  EXPECT_EQ(task.target, "cc_mpdf");
  EXPECT_EQ(task.currency, Currency::Money);
  EXPECT_EQ(task.currencyNum, 20);

  auto online = Only<OnLineData>("OnLineAward");
  EXPECT_EQ(online.id, 2);
  EXPECT_EQ(online.seconds, 300);
  EXPECT_EQ(online.currency, Currency::Money);
  EXPECT_EQ(online.num, 5);

  auto pack = Only<PayAwardData>("PayAward");
  EXPECT_EQ(pack.type, 0);  // row number - 1, whatever column 0 says
  EXPECT_EQ(pack.show, "pack_a");
  // Coins and food tickets share the cell "5000000000+20", split at the plus sign.
  EXPECT_EQ(pack.coinNum, 5000000000LL);  // beyond 32 bits
  EXPECT_EQ(pack.foodNum, 20);
  EXPECT_EQ(pack.couldBuyTimes, 2);
  EXPECT_EQ(pack.getTime, 600);
  EXPECT_EQ(pack.getType, 1);  // column 5 is not read
  EXPECT_EQ(pack.popTimes, 3);
  EXPECT_EQ(pack.adTimes, 4);

  auto sign = Only<SignInData>("SignIn");
  // The id comes from the row's position; the cell in column A says "day1" and plays no part.
  EXPECT_EQ(sign.id, 0);
  // Kept as text here, whereas the other tables turn the same word into Currency::Coin.
  EXPECT_EQ(sign.type, "硬币");
  EXPECT_EQ(sign.num, 500);

  auto crop = Only<CropData>("Crop");
  EXPECT_EQ(crop.needLevel, 2);
  EXPECT_EQ(crop.seedName, "Carrot");
  // Unlike SignIn, the id is read from a cell, the third one.
  EXPECT_EQ(crop.id, 0);
  EXPECT_EQ(crop.ripeTime, 60);
  EXPECT_EQ(crop.sold, 15);
  EXPECT_EQ(crop.award, 30);

  auto achievement = Only<AchievementData>("Achievement");
  EXPECT_EQ(achievement.id, 5);
  EXPECT_EQ(achievement.describe, "Earn coins");
  EXPECT_EQ(achievement.achievementType, AchievementType::GetCoin);
  EXPECT_EQ(achievement.type, AType::promote);
  // The target stays a string even when it looks like a number, since in other rows it may be an
  // id such as the "cc_mpdf" of Task.
  EXPECT_EQ(achievement.target, "100");
  EXPECT_EQ(achievement.currency, Currency::Coin);
  EXPECT_EQ(achievement.currencyNum, 50);
  EXPECT_EQ(achievement.score, 3);

  auto band = Only<SelectionData>("Selection");
  EXPECT_EQ(band.id, 1);
  EXPECT_EQ(band.minScore, 0);
  EXPECT_EQ(band.maxScore, 100);
  EXPECT_EQ(band.currency, Currency::Money);
  EXPECT_EQ(band.currencyNum, 10);
  EXPECT_EQ(band.minEntryNum, 5);
  EXPECT_EQ(band.maxEntryNum, 20);
  EXPECT_EQ(band.minRank, 1);
  EXPECT_EQ(band.maxRank, 3);
  EXPECT_EQ(band.evaluate, "Good");

  auto text = Only<LanguageData>("Language", dir_->File("Language.xlsx"));
  EXPECT_EQ(text.key, "gg_sb");
  EXPECT_EQ(text.sChinese, "广告失败");
  EXPECT_EQ(text.sEnglish, "Ad failed");
  EXPECT_EQ(text.sVietnamese, "Quảng cáo lỗi");

  auto ad = Only<AdLevelData>("AdLevel", dir_->File("AdLevel.xlsx"));
  EXPECT_EQ(ad.id, 1);
  EXPECT_EQ(ad.coinNum, 500);
}

// An unknown name gives an empty result without an error in the log, while a known name asked for
// with another table's row type gives an empty result and an error.
TEST_F(ColumnMapTest, OnlyKnownNamesWithTheirOwnRowType) {
  EXPECT_TRUE(ExcelRead::GetExcelData<DishData>(Config(), "Dishes").empty());
  EXPECT_TRUE(ExcelRead::GetExcelData<DishData>(Config(), "Guide").empty());
  // Has to stand before the Staff read below, which logs an error on purpose.
  EXPECT_EQ(log_.Count(eng::LogLevel::Error), 0);
  EXPECT_TRUE(ExcelRead::GetExcelData<DishData>(Config(), "Staff").empty());
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Error, "does not hold rows"));
}
