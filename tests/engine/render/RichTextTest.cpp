// Rich-text tags and line breaking.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"

namespace {

// Flattens parsed runs into one string so that a tag case can be compared as text: each run
// becomes its text in brackets followed by marks for colour, bold, italic and size. The parse
// tests feed markup to RichText and compare that string. The layout tests call TextLayout with a
// style, a scale and a box, and check line counts, widths, the chosen font size and whether the
// text fits. The large text tests also change the text scale, which is shared by all layouts and
// has to be put back afterwards.
std::string Describe(const std::vector<eng::TextRun>& runs) {
  std::string out;
  for (const eng::TextRun& r : runs) {
    out += "[" + r.text;
    // Prints the colour as a decimal number without its alpha: #FF0000 gives 16711680, and
    // #00FF0080 gives 65280, the same as fully opaque green.
    if (r.color) out += " #" + std::to_string(r.color->Packed() & 0xffffff);
    if (r.bold) out += " b";
    if (r.italic) out += " i";
    if (r.size) out += " s" + std::to_string(r.size);
    out += "]";
  }
  return out;
}

// The expected string is in the notation of Describe, where a space precedes each mark. A run
// whose text ends in a space therefore shows two, as in "[bold  b]".
struct TagCase {
  const char* input;
  const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) { EXPECT_EQ(Describe(eng::RichText::Parse(GetParam().input)), GetParam().runs); }

// A tag that is not accepted stays in the text together with its closing tag, while a stray
// closing tag inside an accepted one, as in "<b>x</i></b>", becomes part of the styled text and
// the outer tag still closes. A tag left open styles everything up to the end.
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

// The height of 0 sets no limit, so only the width decides where lines break. Each measured line
// is checked as well as the count, since the right number of lines could still hold one that is
// too wide.
TEST_P(TextWrap, BreaksWithinTheWidth) {
  eng::TextStyle style;
  style.fontSize = 40;
  const WrapCase& c = GetParam();
  const eng::TextLines lines = eng::TextLayout::Layout(c.text, style, 1.0f, c.width, 0);
  EXPECT_EQ(lines.lineCount, c.lines);
  for (int w : lines.lineWidths) EXPECT_LE(w, c.width);
}

// The sixteen Chinese characters make four lines whether four or five of them fit on each. In
// "a\nb\n\nc" the empty line between the two newlines counts, which gives four.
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
      // Searching backwards from position 0 can match only at the very start, so a comma further
      // along the piece does not count.
      EXPECT_NE(p.text.rfind("，", 0), 0u) << "line " << line << " starts with a comma";
    }
    all += p.text;
  }
  EXPECT_EQ(all, "欢迎光临，美味") << "nothing lost at the break";
}

// With wrapping left at its default, the text may take several lines, so the height of 100 limits
// the size as much as the width of 300 does.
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

// A run coloured fully transparent keeps its place (a typed-out text lays out whole from its
// first letter) and puts no ink down: the drawn letters are those of the visible run alone.
TEST(TextWrap, AFullyTransparentRunKeepsItsPlaceAndDrawsNothing) {
  eng::TextStyle style;
  style.fontSize = 40;
  style.richText = true;
  // Returns the summed alpha of all rendered pixels as a measure of ink and hands the laid-out
  // width back through the reference. It uses EXPECT because the ASSERT macros return without a
  // value and cannot stand in a function that returns one.
  auto ink = [&](const char* text, int& width) {
    const eng::TextLines lines = eng::TextLayout::Layout(text, style, 1.0f, 0, 0);
    width = lines.width;
    SDL_Surface* s = eng::TextRasterizer::Render(lines, style, false, 0);
    EXPECT_NE(s, nullptr);
    long alpha = 0;
    // Returns the variable rather than a plain 0: both return statements must have type long for
    // the lambda's return type to be deduced.
    if (!s) return alpha;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        alpha += (static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] >> 24) & 0xFF;
    SDL_FreeSurface(s);
    return alpha;
  };
  int shownWidth = 0, wholeWidth = 0, plainWidth = 0;
  // The space belongs to the transparent run, so the visible run is exactly "Tap the", the text
  // the next call draws by itself.
  const long shown = ink("Tap the<color=#00000000> bill</color>", wholeWidth);
  const long visible = ink("Tap the", shownWidth);
  // Only the width is wanted here; the ink of the fully visible text has nothing to be compared
  // with.
  ink("Tap the bill", plainWidth);
  EXPECT_GT(visible, 0);
  EXPECT_EQ(shown, visible) << "the transparent run draws nothing";
  // Letters measured in two runs may differ by a pixel or two from one string.
  EXPECT_NEAR(wholeWidth, plainWidth, 3) << "and takes its place";
  EXPECT_GT(wholeWidth, shownWidth);
}

TEST(TextWrap, ALineDrawnAsOneStringStaysWithinTheWidth) {
  // Words measured one by one add up to a little less than the line drawn as one string; a
  // line that only the sum kept within the width spilled over its box.
  eng::TextStyle style;
  style.fontSize = 32;
  const char* sentence = "Buy the recipe and the kitchen can cook it right away.";
  // Tries 101 widths, so that the break falls after different words and a line comes close to the
  // limit at some of them.
  for (float width = 300; width <= 800; width += 5) {
    const eng::TextLines lines = eng::TextLayout::Layout(sentence, style, 1.0f, width, 0);
    EXPECT_TRUE(lines.fits) << "at " << width;
    for (int w : lines.lineWidths) EXPECT_LE(w, width) << "at " << width;
  }
}

TEST(TextWrap, BestFitShrinksAOneLineTextToItsWidth) {
  eng::TextStyle style;
  style.fontSize = 40;
  // Without wrapping the text cannot escape into a second line, so a smaller font is the only way
  // to get within 200.
  style.wrap = false;
  style.bestFit = true;
  style.minSize = 10;
  const eng::TextLines lines = eng::TextLayout::Layout("Xác nhận mua công thức", style, 1.0f, 200, 80);
  EXPECT_TRUE(lines.fits);
  EXPECT_EQ(lines.lineCount, 1);
  EXPECT_LE(lines.width, 200);
  EXPECT_LT(lines.fontPixels, 40);
}

// The player's large text size: every text grows by the scale, as far as its box lets it.
class LargeText : public ::testing::Test {
 protected:
  // The scale is static state of TextLayout and outlives the test. TearDown restores 1 even when
  // an assertion ends the body early or the body has changed the scale itself; otherwise later
  // tests would lay out larger text.
  void SetUp() override { eng::TextLayout::SetTextScale(1.25f); }
  void TearDown() override { eng::TextLayout::SetTextScale(1.0f); }
};

TEST_F(LargeText, GrowsWithinItsBoxAndNeverBelowItsOwnSize) {
  const char* word = "Settings";
  eng::TextStyle style;
  style.fontSize = 40;
  style.wrap = false;
  // Lays the word out without a box at both scales to learn its natural sizes: 40 pixels, and 40 *
  // 1.25 = 50. The boxes below are derived from these measurements, so the cases do not depend on
  // the metrics of a particular font.
  eng::TextLayout::SetTextScale(1.0f);
  const eng::TextLines normal = eng::TextLayout::Layout(word, style, 1.0f, 0, 0);
  eng::TextLayout::SetTextScale(1.25f);
  const eng::TextLines large = eng::TextLayout::Layout(word, style, 1.0f, 0, 0);
  ASSERT_EQ(normal.fontPixels, 40);
  ASSERT_EQ(large.fontPixels, 50);
  // Halfway between the two widths the word fits at 40 but not at 50, so the size chosen must lie
  // strictly between them.
  const float between = static_cast<float>(normal.width + large.width) / 2;
  const struct {
    const char* name;
    float w, h;
    bool bestFit;
    int minPx, maxPx;  // the size it is laid out at
    bool fits;
  } cases[] = {
      {"room to grow", 1000, 200, false, 50, 50, true},
      {"no box", 0, 0, false, 50, 50, true},
      {"room for part of it: as large as fits", between, 200, false, 41, 49, true},
      {"too low for the large size", 1000, static_cast<float>(normal.height) + 1, false, 40, 45, true},
      {"not even its own size fits: stays at it", static_cast<float>(normal.width) - 20, 200, false, 40, 40, false},
      {"and a best fit text shrinks below it", static_cast<float>(normal.width) - 20, 200, true, 10, 39, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::TextStyle s = style;
    s.bestFit = c.bestFit;
    const eng::TextLines laid = eng::TextLayout::Layout(word, s, 1.0f, c.w, c.h);
    EXPECT_GE(laid.fontPixels, c.minPx);
    EXPECT_LE(laid.fontPixels, c.maxPx);
    EXPECT_EQ(laid.fits, c.fits);
    // A width of 0 means no box, and a text that does not fit is wider than its box, so neither
    // can be held to the limit.
    if (c.fits && c.w > 0) {
      EXPECT_LE(laid.width, c.w);
    }
  }
}

TEST_F(LargeText, AWrappedTextGrowsIntoMoreLinesWhileTheyFit) {
  eng::TextStyle style;
  style.fontSize = 36;
  const char* text = "Trò chơi sẽ khởi động lại bằng ngôn ngữ mới. Tiến trình đã được lưu.";
  const eng::TextLines roomy = eng::TextLayout::Layout(text, style, 1.0f, 700, 400);
  // The full growth, 36 * 1.25 = 45, because the box has height to spare.
  EXPECT_EQ(roomy.fontPixels, 45);
  EXPECT_TRUE(roomy.fits);
  for (int w : roomy.lineWidths) EXPECT_LE(w, 700);
  // Drops to scale 1 just long enough to lay out the ungrown text, whose line count and height are
  // the baseline for the checks that follow, then returns to the large scale.
  eng::TextLayout::SetTextScale(1.0f);
  const eng::TextLines normal = eng::TextLayout::Layout(text, style, 1.0f, 700, 400);
  eng::TextLayout::SetTextScale(1.25f);
  EXPECT_GE(roomy.lineCount, normal.lineCount);
  // A box exactly as high as the normal lines: the text keeps to it.
  const eng::TextLines tight = eng::TextLayout::Layout(text, style, 1.0f, 700, static_cast<float>(normal.height));
  EXPECT_TRUE(tight.fits);
  EXPECT_GE(tight.fontPixels, 36);
  EXPECT_LE(tight.height, normal.height);
}

TEST_F(LargeText, AWordIsNeverCutBetweenItsLettersToGrow) {
  eng::TextStyle style;
  style.fontSize = 36;
  // PreferredWidth follows the text scale, so the word is measured at scale 1 to get its ungrown
  // width.
  eng::TextLayout::SetTextScale(1.0f);
  const float word = eng::TextLayout::PreferredWidth("Kitchen", style);
  eng::TextLayout::SetTextScale(1.25f);
  for (const char* text : {"Kitchen", "Front Door", "Nhà Bếp"}) {
    SCOPED_TRACE(text);
    // Room for the word at its own size, two lines high: too narrow for it grown.
    const eng::TextLines laid = eng::TextLayout::Layout(text, style, 1.0f, word + 4, 120);
    EXPECT_TRUE(laid.fits);
    std::string all;
    // Joins the pieces with a bar to make cuts visible: "Kitchen" split before its last letter
    // would read "Kitche|n", which the next check looks for. The line limit also catches cuts in
    // the other texts, where each word may take one line at most.
    for (const eng::TextPiece& p : laid.pieces) all += (all.empty() ? "" : "|") + p.text;
    EXPECT_EQ(all.find("Kitche|"), std::string::npos) << all;
    EXPECT_LE(laid.lineCount, 2) << all;
  }
}

TEST_F(LargeText, PreferredSizesAreTheGrownOnes) {
  eng::TextStyle style;
  style.fontSize = 40;
  const float large = eng::TextLayout::PreferredWidth("Coins", style);
  eng::TextLayout::SetTextScale(1.0f);
  const float normal = eng::TextLayout::PreferredWidth("Coins", style);
  // The tolerance allows for glyph widths that do not grow in exact proportion to the font size.
  EXPECT_NEAR(large / normal, 1.25f, 0.06f);
}

TEST(TextWrap, TruncateDropsLinesBelowTheRect) {
  eng::TextStyle style;
  style.fontSize = 40;
  style.truncate = true;
  const eng::TextLines lines = eng::TextLayout::Layout("one\ntwo\nthree\nfour", style, 1.0f, 400, 110);
  // The count covers the lines kept, not the four in the text.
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
  // The same style is reused with bold switched on, so the weight is the only difference from the
  // first measurement.
  style.bold = true;
  EXPECT_GT(eng::TextLayout::PreferredWidth("Coins", style), one);
}

}  // namespace
// A coloured count after words ("Hôm nay đã nhận 0/1") keeps the space before it at every
// scale: a run drawn as one string is wider than its words measured one by one, and the next
// run starts where the drawn one ends, never over the space.
TEST(TextWrap, ARunAfterAColourChangeKeepsTheSpaceBeforeIt) {
  eng::TextStyle style;
  style.fontSize = 30;
  style.bold = true;
  style.richText = true;
  for (const char* words : {"Hôm nay đã nhận ", "Taken today ", "Videos "})
    for (const float scale : {0.5f, 1.0f}) {
      const std::string split = std::string(words) + "<color=#ff0000>0</color>/1";
      const eng::TextLines lines = eng::TextLayout::Layout(split, style, scale, 0, 0);
      // One piece each for the words, the coloured 0 and the "/1" after it; the checks below rely
      // on this order.
      ASSERT_EQ(lines.pieces.size(), 3u) << split;
      const eng::TextPiece& before = lines.pieces[0];
      // The comparison is strict because equal positions would mean that the 0 touches the last
      // word.
      EXPECT_GT(lines.pieces[1].x, before.x + before.width) << words << " at " << scale << ": no space";
      const eng::TextLines whole = eng::TextLayout::Layout(std::string(words) + "0/1", style, scale, 0, 0);
      EXPECT_GE(lines.width, whole.width) << words << " at " << scale << ": letters pushed together";
    }
}
