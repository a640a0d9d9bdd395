/*
 * Pins how typed-out text is counted and cut: a length counts visible code points, and a prefix
 * ending at such a count closes whatever tags it leaves open.
 */
#include <gtest/gtest.h>

#include "engine/tween/TypedText.h"

namespace {

TEST(TypedText, VisibleLengthSkipsTagsOnlyInRichText) {
  const struct {
    const char* text;
    size_t rich;
    // Without rich text the tag characters count too: 15 + 2 + 8 + 1 = 26 for the coloured case.
    size_t plain;
  } cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"<color=#FF0000>ab</color>c", 3, 26},
      {"<b>食堂</b>", 2, 9},
      {"1 < 2 and 3 > 2", 15, 15},  // a '<' that opens no tag is a character
      {"<color=#FF0000>unclosed", 8, 23},
      {"<>", 2, 2},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(eng::TypedText::VisibleLength(k.text, true), k.rich) << k.text;
    EXPECT_EQ(eng::TypedText::VisibleLength(k.text, false), k.plain) << k.text;
  }
}

TEST(TypedText, PrefixKeepsTagsBalanced) {
  const std::string t = "ab<color=#FF0000>cd<b>e</b></color>f";
  EXPECT_EQ(eng::TypedText::Prefix(t, 0), "");
  EXPECT_EQ(eng::TypedText::Prefix(t, 2), "ab");
  EXPECT_EQ(eng::TypedText::Prefix(t, 3), "ab<color=#FF0000>c</color>");
  // The fifth visible character is the 'e', so both closing tags follow it although 'f' is not
  // reached.
  EXPECT_EQ(eng::TypedText::Prefix(t, 5), "ab<color=#FF0000>cd<b>e</b></color>");
  EXPECT_EQ(eng::TypedText::Prefix(t, 6), t);
  EXPECT_EQ(eng::TypedText::Prefix(t, 99), t);
  EXPECT_EQ(eng::TypedText::Prefix("食堂好", 2), "食堂") << "whole code points";
  EXPECT_EQ(eng::TypedText::Prefix(t, 3, false), "ab<");
}

}  // namespace
