// Rich-text tags and line breaking.
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace {

std::string Describe(const std::vector<eng::TextRun>& runs) {
  std::string out;
  for (const eng::TextRun& r : runs) {
    out += "[" + r.text;
    if (r.color) out += " #" + std::to_string(r.color->Packed() & 0xffffff);
    if (r.bold) out += " b";
    if (r.italic) out += " i";
    if (r.size) out += " s" + std::to_string(r.size);
    out += "]";
  }
  return out;
}

struct TagCase {
  const char* input;
  const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) { EXPECT_EQ(Describe(eng::RichText::Parse(GetParam().input)), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        TagCase{"plain", "[plain]"},
        TagCase{"a<color=#FF0000>red</color>b", "[a][red #16711680][b]"},
        TagCase{"<color=#00FF0080>half</color>", "[half #65280]"},
        TagCase{"<color=yellow>y</color>", "[y #16776960]"},
        TagCase{"<b>bold <i>both</i></b> none", "[bold  b][both b i][ none]"},
        TagCase{"<size=60>big</size>", "[big s60]"},
        TagCase{"<color=#FF0000><b>x</b></color>", "[x #16711680 b]"},
        // Not ours, malformed or mismatched: kept as written.
        TagCase{"<u>under</u>", "[<u>under</u>]"},
        TagCase{"<color=#GG0000>x</color>", "[<color=#GG0000>x</color>]"},
        TagCase{"<b>x</i></b>", "[x</i> b]"},
        TagCase{"a < b > c", "[a < b > c]"},
        TagCase{"<size=abc>x", "[<size=abc>x]"},
        TagCase{"open <b>never closed", "[open ][never closed b]"}));

TEST(RichTextParse, TagsAreLiteralWhenRichTextIsOff) {
  EXPECT_EQ(Describe(eng::RichText::Parse("<b>x</b>", false)), "[<b>x</b>]");
}

struct WrapCase {
  const char* name;
  const char* text;
  float width;
  int lines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksWithinTheWidth) {
  eng::TextStyle style;
  style.fontSize = 40;
  const WrapCase& c = GetParam();
  const eng::TextLines lines = eng::TextLayout::Layout(c.text, style, 1.0f, c.width, 0);
  EXPECT_EQ(lines.lineCount, c.lines);
  for (int w : lines.lineWidths) EXPECT_LE(w, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextWrap,
    ::testing::Values(WrapCase{"FitsOnOneLine", "Hello world", 600, 1},
                      WrapCase{"BreaksAtSpaces", "Hello wonderful world", 300, 2},
                      WrapCase{"ChineseBreaksBetweenCharacters", "欢迎光临美味餐厅今日特色菜红烧肉", 200, 4},
                      WrapCase{"VietnameseBreaksAtSpaces", "Chào mừng đến nhà hàng", 260, 2},
                      WrapCase{"LongWordIsCut", "Supercalifragilistic", 150, 3},
                      WrapCase{"NewlinesBreak", "a\nb\n\nc", 600, 4},
                      WrapCase{"TagsDoNotTakeRoom", "<color=#FF0000>Hello</color> <b>world</b>", 600, 1}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextWrap, ClosingPunctuationStaysOnItsLine) {
  eng::TextStyle style;
  style.fontSize = 40;
  // Exactly four characters fit; the full-width comma must not open the next line.
  const float fourChars = eng::TextLayout::PreferredWidth("欢迎光临", style);
  const eng::TextLines lines = eng::TextLayout::Layout("欢迎光临，美味", style, 1.0f, fourChars + 1, 0);
  ASSERT_EQ(lines.lineCount, 2);
  std::string all;
  int line = -1;
  for (const eng::TextPiece& p : lines.pieces) {
    if (p.line != line) {
      line = p.line;
      EXPECT_NE(p.text.rfind("，", 0), 0u) << "line " << line << " starts with a comma";
    }
    all += p.text;
  }
  EXPECT_EQ(all, "欢迎光临，美味") << "nothing lost at the break";
}

TEST(TextWrap, BestFitShrinksUntilItFits) {
  eng::TextStyle style;
  style.fontSize = 80;
  style.bestFit = true;
  style.minSize = 10;
  const eng::TextLines lines = eng::TextLayout::Layout("A long label that will not fit", style, 1.0f, 300, 100);
  EXPECT_TRUE(lines.fits);
  EXPECT_LT(lines.fontPixels, 80);
  EXPECT_LE(lines.height, 100);
}

TEST(TextWrap, TruncateDropsLinesBelowTheRect) {
  eng::TextStyle style;
  style.fontSize = 40;
  style.truncate = true;
  const eng::TextLines lines = eng::TextLayout::Layout("one\ntwo\nthree\nfour", style, 1.0f, 400, 110);
  EXPECT_EQ(lines.lineCount, 2);
}

TEST(TextWrap, PreferredWidthMeasuresOneLine) {
  eng::TextStyle style;
  style.fontSize = 40;
  const float one = eng::TextLayout::PreferredWidth("Coins", style);
  EXPECT_GT(one, 60);
  const float two = eng::TextLayout::PreferredWidth("Coins Coins", style);
  EXPECT_GT(two, one * 2);  // the space between them counts
  EXPECT_LT(two, one * 2 + 20);
  style.bold = true;
  EXPECT_GT(eng::TextLayout::PreferredWidth("Coins", style), one);
}

}  // namespace
