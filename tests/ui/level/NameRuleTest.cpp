// Which restaurant names are taken: letters and digits of every script the game ships in,
// nothing that is a space, a sign, an emoji or a control character, at most 16 characters.
#include <gtest/gtest.h>

#include <string>

#include "ui/level/NameRule.h"

namespace {

TEST(NameRule, LettersAndDigitsOfAnyScriptPassTheRestIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    bool allowed;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"latin and digits", "Canteen42", true},
      {"vietnamese precomposed", "QuánĂnNgonPhởHà", true},
      {"vietnamese with combining marks", "Pho\xCC\x9B\xCC\x89", true},  // o + horn + hook above
      {"chinese", "福来食坊", true},
      {"sixteen characters", "ĐồngHươngQuánĂnn", true},
      {"seventeen characters", "ĐồngHươngQuánĂnnn", false},
      {"a space", "Phở Hà", false},
      {"an ideographic space", "福来\xE3\x80\x80食坊", false},
      {"an emoji", "Bếp\xF0\x9F\x8D\x9C", false},
      {"a control character", "ab\tc", false},
      {"a sign", "Joe's", false},
      {"an underscore", "my_place", false},
      {"malformed utf-8", "ab\xC3", false},
      {"an overlong encoding", "\xC0\xAF", false},
      {"a lone surrogate", "\xED\xA0\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllowedName(c.text), c.allowed) << c.name;
}

}  // namespace
