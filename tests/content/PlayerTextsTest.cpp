// Texts a player reads that the screens build from table ids and enumerations: each of the
// shipped tables has its text in the text table, in all three languages (a missing one would
// show the raw id, or the English table's words to a Chinese player).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/content/ContentTables.h"
#include "ui/shop/TableTexts.h"

namespace content {
namespace {

class PlayerTexts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    t = Tables::Load(GetParam());
    for (const Json& row : t.texts) byKey[row.at("key").get<std::string>()] = &row;
    ASSERT_FALSE(byKey.empty());
  }
  // Adds a failure naming the key and the language for each column that is missing or empty.
  void ExpectInEveryLanguage(const std::string& key, const std::string& what) {
    auto it = byKey.find(key);
    if (it == byKey.end()) {
      ADD_FAILURE() << what << ": no text \"" << key << "\"";
      return;
    }
    for (const char* column : {"sChinese", "sEnglish", "sVietnamese"})
      EXPECT_FALSE(it->second->value(column, std::string()).empty()) << key << " has no " << column;
  }
  Tables t;
  std::map<std::string, const Json*> byKey;
};

TEST_P(PlayerTexts, EveryDecorationSlotHasANameInEveryLanguage) {
  ASSERT_FALSE(t.slots.empty());
  for (const Json& slot : t.slots) {
    const std::string part = slot.at("part");
    ExpectInEveryLanguage("deco_part_" + part, "slot " + part);
  }
}

TEST_P(PlayerTexts, EveryEffectAndCuisineOfTheTablesHasItsLabelInEveryLanguage) {
  for (const Json& deco : t.decoration) {
    const int effect = deco.at("decorationFunc");
    ExpectInEveryLanguage(TableTexts::EffectKey(static_cast<DecorationFunc>(effect)),
                          "decoration " + deco.at("id").get<std::string>());
  }
  for (const Json& staff : t.staff) {
    const int effect = staff.at("func");
    ExpectInEveryLanguage(TableTexts::EffectKey(static_cast<DecorationFunc>(effect)),
                          "staff " + staff.at("id").get<std::string>());
  }
  for (const Json& dish : t.dish) {
    const int cuisine = dish.at("dishSystem");
    ExpectInEveryLanguage(TableTexts::CuisineKey(static_cast<DishSystem>(cuisine)),
                          "dish " + dish.at("id").get<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, PlayerTexts, ::testing::ValuesIn(PathTool::kFolders));

}  // namespace
}  // namespace content
