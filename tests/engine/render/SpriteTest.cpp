// The sprite catalogue (authoring checks, the shipped recipes) and the rasteriser's shapes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"

namespace {

// An empty or misplaced folder would report no failures from the loops alone, so the test also
// demands more than ten names and more than ten colours. Problems are added as separate failures,
// which lets one run list them all.
TEST(SpriteCatalog, ShippedRecipesLoadWithoutProblems) {
  eng::SpriteCatalog catalog;
  const std::vector<std::string> problems = catalog.LoadFolder(eng::Assets::Path("sprites"));
  for (const std::string& p : problems) ADD_FAILURE() << p;
  EXPECT_GT(catalog.Names().size(), 10u);
  EXPECT_GT(catalog.Colors().Colors().size(), 10u);
  // Every recipe rasterises without leaving its box empty.
  eng::SpriteRasterizer raster(catalog);
  for (const std::string& name : catalog.Names()) {
    const eng::SpriteRecipe* r = catalog.Find(name);
    const eng::Bitmap b = raster.Rasterize(*r, 32, 32);
    // Sums alpha over 32 x 32 = 1024 pixels, where a fully opaque pixel counts 1. The threshold of
    // 16 is therefore about 1.6% of the box: a thin or faint recipe passes, a blank one does not.
    float ink = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) ink += b.At(x, y).a;
    EXPECT_GT(ink, 16.0f) << name << " draws nothing";
  }
}

// The game's catalogue only locates recipes at start and reads each one when first asked for.
// What it ends up with, problems included, must be what reading everything at once gives.
TEST(SpriteIndex, ShippedRecipesReadOnDemandAreTheOnesLoadedAtOnce) {
  eng::SpriteCatalog eager, lazy;
  // Both catalogues must start from a folder without problems. Otherwise the comparison below
  // could agree on two equally broken sets.
  ASSERT_TRUE(eager.LoadFolder(eng::Assets::Path("sprites")).empty());
  ASSERT_TRUE(lazy.IndexFolder(eng::Assets::Path("sprites")).empty());
  EXPECT_EQ(lazy.Names(), eager.Names());
  EXPECT_EQ(lazy.Colors().Colors(), eager.Colors().Colors());
  // Capture begins only after both folders are set up, so its entries come from the reads that
  // Find triggers. A recipe that goes wrong when read on demand would show here, although indexing
  // reported nothing.
  eng::LogCapture log;
  for (const std::string& name : eager.Names()) {
    const eng::SpriteRecipe* r = lazy.Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_TRUE(*r == *eager.Find(name)) << name;
    // This compares addresses, not contents: a second Find must return the recipe the first one
    // stored. Callers can then hold the pointer across repeated lookups of the same name.
    EXPECT_EQ(lazy.Find(name), r) << name << " is read once";
  }
  EXPECT_TRUE(log.Entries().empty());
  // Names are compared again after every recipe has been read, because reading on demand must
  // neither add a name nor lose one that the index promised.
  EXPECT_EQ(lazy.Names(), eager.Names());
  EXPECT_EQ(lazy.Find("no/such/sprite"), nullptr);
}

// One folder to write and load: pairs of file name and JSON text, then the totals expected of it.
// The totals are checked against the eager load, while the lazy catalogue is checked against the
// eager one, so a case cannot pass by both finding nothing.
struct FolderCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;
  size_t sprites, problems;  // what loading at once finds, so the case shows what it claims
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class SpriteIndexParity : public ::testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    // The case name and the process id together keep folders apart when several cases, or several
    // runs of this program, work at the same time.
    dir_ = std::filesystem::temp_directory_path() /
           ("ic-sprite-index-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Each stream is a temporary that closes at the end of its statement, so the text is fully
    // written before the test body loads the folder.
    for (const auto& [file, text] : GetParam().files) std::ofstream(dir_ / file) << text;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// Eager loading reports everything in one list, whereas the lazy catalogue splits it: folder and
// structure problems come from IndexFolder, a recipe's own from the log when Find reads it. The
// test joins the two lazy halves in `found` and expects the eager list.
TEST_P(SpriteIndexParity, FindsTheSameRecipesAndProblemsAsLoadingAtOnce) {
  eng::SpriteCatalog eager, lazy;
  std::vector<std::string> expected, found;
  {
    // Scoped to this block so that whatever these two calls log is kept out of the second capture,
    // whose entries are counted as problems.
    eng::LogCapture quiet;
    expected = eager.LoadFolder(dir_.string());
    found = lazy.IndexFolder(dir_.string());
  }
  EXPECT_EQ(eager.Names().size(), GetParam().sprites);
  EXPECT_EQ(expected.size(), GetParam().problems);
  EXPECT_EQ(lazy.Names(), eager.Names());
  {
    eng::LogCapture log;  // a recipe's own problems are told when it is read
    for (const std::string& name : lazy.Names()) {
      const eng::SpriteRecipe* r = lazy.Find(name);
      ASSERT_NE(r, nullptr) << name;
      EXPECT_TRUE(*r == *eager.Find(name)) << name;
    }
    // The log text carries a prefix that the eager list lacks, so everything through the first ":
    // " is cut: "x: y" becomes "y". Problem texts contain ": " themselves, as in a sprite name
    // followed by its fault, so the prefix must be there and must hold the first one.
    for (const eng::LogEntry& e : log.Entries()) found.push_back(e.text.substr(e.text.find(": ") + 2));
  }
  // Order is ignored because the lazy side lists index problems first and recipe problems in name
  // order. Multisets rather than sets still catch a problem reported twice or once too few.
  EXPECT_EQ(std::multiset<std::string>(found.begin(), found.end()),
            std::multiset<std::string>(expected.begin(), expected.end()));
}

// The totals pin down what survives a fault. In Malformed each of the three files costs one
// problem and yields no sprite, even where a complete recipe precedes the fault. In Structure the
// unknown key, the second "coin" and the array in place of an object make three, and one "coin"
// remains. In RecipeProblems all three sprites stay despite four problems, two of them from "pan".
// PaletteOfAnotherFile needs "jam" from z.json to resolve in a.json, leaving only the palette's
// own "red" to complain about.
INSTANTIATE_TEST_SUITE_P(
    Folders, SpriteIndexParity,
    ::testing::Values(
        FolderCase{
            "Clean",
            {{"a.json", R"({"sprites": {"soup": "🍲", "bowl": {"shape": "circle", "fill": "#FF0000"}}})"}},
            2,
            0},
        FolderCase{"PaletteOfAnotherFile",
                   {{"a.json", R"({"sprites": {"dot": {"shape": "circle", "fill": "jam@50"}}})"},
                    {"z.json", R"({"palette": {"jam": "#AA1133", "bad": "red"}, "sprites": {}})"}},
                   1,
                   1},
        // Strings holding braces, brackets, commas and escaped quotes; nested arrays.
        FolderCase{"TrickyStrings",
                   {{"a.json", R"({"sprites": {"say \"hi\"": {"text": "}]{[,\\", "rect": [0, 0, 128, 64]},
                      "tri": {"shape": "polygon", "fill": "#102030", "vertices": [[0, 0], [100, 0], [0, 100]]},
                      "e\u0301": "🍲"}})"}},
                   3,
                   0},
        FolderCase{"Malformed",
                   {{"a.json", R"({"sprites": {"soup": "🍲", "bowl": {"shape": "circle")"},
                    {"b.json", R"({"sprites": {"ok": "🍲"}} trailing)"},
                    {"c.json", R"({"sprites": {"ok2": "🍲"})"}},
                   0,
                   3},
        FolderCase{"Structure",
                   {{"a.json", R"({"sprite": {}, "sprites": {"coin": "🪙"}})"},
                    {"b.json", R"({"sprites": {"coin": {"shape": "circle", "fill": "#FFFF00"}}})"},
                    {"c.json", R"({"sprites": ["coin"]})"}},
                   1,
                   3},
        FolderCase{"RecipeProblems",
                   {{"a.json",
                     R"({"sprites": {"soup": {"shape": "circle", "fill": "tomatoo"},
                      "pan": {"layers": [{"shape": "hexagon", "fill": "#FF0000", "radus": 3}]},
                      "big": {"size": "big", "emoji": "🍲"}}})"}},
                   3,
                   4}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

struct ProblemCase {
  const char* name;
  const char* json;
  const char* message;  // a part of the problem reported
};

class SpriteProblems : public ::testing::TestWithParam<ProblemCase> {};

// Only the first problem is examined, so a case's JSON should raise the expected one before any
// other. The text must also name the file passed to LoadText, as that is how an author finds the
// recipe.
TEST_P(SpriteProblems, AreReportedWithTheSpriteAndLayer) {
  eng::SpriteCatalog catalog;
  std::vector<std::string> found;
  catalog.LoadText(GetParam().json, "dishes.json", found);
  ASSERT_FALSE(found.empty());
  EXPECT_NE(found.front().find(GetParam().message), std::string::npos) << found.front();
  EXPECT_NE(found.front().find("dishes.json"), std::string::npos) << found.front();
}

// The expected texts also fix the wording: a recipe written as a single shape is named by sprite
// alone, while one with a "layers" list gets a layer number counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Recipes, SpriteProblems,
    ::testing::Values(
        ProblemCase{"Malformed", R"({"sprites": {"a": )", "malformed"},
        ProblemCase{"UnknownColour", R"({"sprites": {"soup": {"shape": "circle", "fill": "tomatoo"}}})",
                    "sprite \"soup\": unknown colour \"tomatoo\""},
        ProblemCase{
            "UnknownKey",
            R"({"sprites": {"soup": {"layers": [{"shape": "circle", "fill": "#FF0000", "radus": 3}]}}})",
            "sprite \"soup\" layer 1: unknown key \"radus\""},
        ProblemCase{"UnknownShape", R"({"sprites": {"soup": {"shape": "hexagon", "fill": "#FF0000"}}})",
                    "unknown shape \"hexagon\""},
        ProblemCase{"ShapeWithoutPaint", R"({"sprites": {"soup": {"shape": "star"}}})",
                    "needs a \"fill\" or an \"outline\""},
        ProblemCase{"BadSize", R"({"sprites": {"soup": {"size": "big", "emoji": "🍲"}}})", "\"size\" must be"},
        ProblemCase{"EmptyLayer", R"({"sprites": {"soup": {"layers": [{"rect": [0, 0, 10, 10]}]}}})",
                    "a layer needs \"shape\", \"emoji\", \"text\" or \"sprite\""},
        ProblemCase{"TopLevelTypo", R"({"sprite": {}})", "unknown top-level key \"sprite\""}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

// Both loads append to the same list, so a size of one shows that the first was clean and only the
// second complained. The kind check proves which recipe won: the plain string became an emoji
// layer, whereas the later one would have given a shape.
TEST(SpriteCatalog, ADuplicateNameKeepsTheFirstAndSaysWhere) {
  eng::SpriteCatalog catalog;
  std::vector<std::string> problems;
  catalog.LoadText(R"({"sprites": {"coin": "🪙"}})", "a.json", problems);
  catalog.LoadText(R"({"sprites": {"coin": {"shape": "circle", "fill": "#FFFF00"}}})", "b.json", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("already defined in a.json"), std::string::npos);
  EXPECT_EQ(catalog.Find("coin")->layers[0].kind, eng::LayerKind::Emoji);
}

TEST(Palette, ResolvesNamesOpacityAndHex) {
  eng::Palette p;
  p.Set("tomato", {0xE4, 0x57, 0x2E, 0xFF});
  EXPECT_EQ(p.Resolve("tomato"), (eng::Rgba{0xE4, 0x57, 0x2E, 0xFF}));
  // The number after @ is a percentage of the colour's alpha: 50% of 255 is 127.5, which rounds up
  // to 128.
  EXPECT_EQ(p.Resolve("tomato@50")->a, 128);
  EXPECT_EQ(p.Resolve("#102030"), (eng::Rgba{0x10, 0x20, 0x30, 0xFF}));
  // The percentage multiplies an alpha already present instead of replacing it: half of 0x40 (64)
  // is 0x20 (32).
  EXPECT_EQ(p.Resolve("#10203040@50")->a, 0x20);
  // An unknown name, a percentage above 100 and a hex colour of the wrong length all give an empty
  // result, not a fallback colour.
  EXPECT_FALSE(p.Resolve("tomatoes"));
  EXPECT_FALSE(p.Resolve("tomato@150"));
  EXPECT_FALSE(p.Resolve("#1020"));
}

// Rasterised coverage against the shape's true area: catches wrong distances, signs and arcs.
struct AreaCase {
  const char* name;
  const char* layer;
  double area;  // in native units of a 100 x 100 sprite
};

class ShapeArea : public ::testing::TestWithParam<AreaCase> {};

// Drawing the 100-unit sprite at 200 x 200 puts four pixels on each square unit, so the alpha sum
// divided by 4 is the area. The fills are opaque, which makes alpha equal coverage, soft edges
// included. The margin is 2% plus 10 units: for the 60 x 30 rectangle, 1800 give or take 46.
TEST_P(ShapeArea, MatchesTheGeometry) {
  eng::SpriteCatalog catalog;
  std::vector<std::string> problems;
  catalog.LoadText(std::string(R"({"sprites": {"s": {"size": 100, "layers": [)") + GetParam().layer + "]}}}",
                   "t", problems);
  // The streamed front() is evaluated only when the assertion fails, that is, when the list has an
  // element.
  ASSERT_TRUE(problems.empty()) << problems.front();
  const eng::Bitmap b = eng::SpriteRasterizer(catalog).Rasterize(*catalog.Find("s"), 200, 200);
  double covered = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) covered += b.At(x, y).a;
  EXPECT_NEAR(covered / 4.0, GetParam().area, GetParam().area * 0.02 + 10);
}

const double kPi = 3.14159265358979;
// A five-pointed star with tips at radius R and notches at rR: 5 R^2 r sin(36°).
const double kStar = 5 * 50.0 * 50.0 * 0.45 * std::sin(36 * kPi / 180);

// Areas follow from a 100-unit box. Rounding by 20 removes (4 - pi) * 400, about 343, over the
// four corners. A ring 20 thick keeps radii 30 to 50, hence 2500 - 900, and a sweep of 90 keeps a
// quarter of that. The 10-wide outline lies wholly inside the box, leaving an 80 x 80 hole. The
// star case gives no notch size, so it also pins the default ratio of 0.45.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeArea,
    ::testing::Values(
        AreaCase{"Rect", R"({"shape": "rect", "fill": "#FF0000", "rect": [10, 20, 60, 30]})", 1800},
        AreaCase{"RoundedRect", R"({"shape": "rect", "fill": "#FF0000", "radius": 20})",
                 10000 - (4 - kPi) * 400},
        AreaCase{"Circle", R"({"shape": "circle", "fill": "#FF0000"})", kPi * 2500},
        AreaCase{"Ellipse", R"({"shape": "ellipse", "fill": "#FF0000", "rect": [0, 25, 100, 50]})",
                 kPi * 50 * 25},
        AreaCase{"Ring", R"({"shape": "ring", "fill": "#FF0000", "thickness": 20})", kPi*(2500 - 900)},
        AreaCase{"QuarterArc", R"({"shape": "ring", "fill": "#FF0000", "thickness": 20, "sweep": 90})",
                 kPi*(2500 - 900) / 4},
        AreaCase{"Star", R"({"shape": "star", "fill": "#FF0000"})", kStar},
        AreaCase{"Triangle", R"({"shape": "triangle", "fill": "#FF0000"})", 5000},
        AreaCase{"OutlineOnly", R"({"shape": "rect", "outline": "#FF0000", "outlineWidth": 10})",
                 10000 - 6400},
        AreaCase{"Polygon",
                 R"({"shape": "polygon", "fill": "#FF0000", "vertices": [[0, 0], [100, 0], [0, 100]]})",
                 5000}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// An outline is a band on the border; whatever the fill lets through inside it is the fill's
// own colour (or nothing), never the outline's.
struct OutlineCase {
  const char* name;
  const char* fill;  // JSON of the "fill" key, or empty for none
  // Premultiplied, so colour is already scaled by alpha: #0000FF80 is expected as blue 128/255
  // with alpha 128/255, not blue 1.
  eng::Premul centre;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class OutlinedShape : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlinedShape, ShowsTheOutlineOnlyOnTheBorder) {
  eng::SpriteCatalog catalog;
  std::vector<std::string> problems;
  // An empty fill leaves the key out altogether, which is a different recipe from a fill with zero
  // alpha. The trailing comma belongs to the fragment so that the JSON stays valid both ways.
  const std::string fill = *GetParam().fill ? std::string(R"("fill": )") + GetParam().fill + ", " : "";
  catalog.LoadText(R"({"sprites": {"s": {"size": 100, "layers": [{"shape": "rect", )" + fill +
                       R"("outline": "#FF0000", "outlineWidth": 10}]}}})",
                   "t", problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  const eng::Bitmap b = eng::SpriteRasterizer(catalog).Rasterize(*catalog.Find("s"), 100, 100);
  // One pixel is one unit here, so the band covers pixels 0 to 9 and 90 to 99. The samples take
  // the left side, the bottom and a corner.
  for (auto [x, y] : {std::pair(4, 50), std::pair(50, 95), std::pair(2, 2)}) {
    const eng::Premul& p = b.At(x, y);
    EXPECT_NEAR(p.r, 1.0f, 0.01f) << "border at " << x << "," << y;
    EXPECT_NEAR(p.a, 1.0f, 0.01f) << "border at " << x << "," << y;
    EXPECT_NEAR(p.b, 0.0f, 0.01f) << "border at " << x << "," << y;
  }
  const eng::Premul want = GetParam().centre;
  // Besides the middle, two samples sit just inside the band's inner edge (pixels 10 to 89 are
  // inside), where outline colour seeping under the fill would show first.
  for (auto [x, y] : {std::pair(50, 50), std::pair(12, 50), std::pair(50, 87)}) {
    const eng::Premul& p = b.At(x, y);
    EXPECT_NEAR(p.r, want.r, 0.01f) << "inside at " << x << "," << y;
    EXPECT_NEAR(p.g, want.g, 0.01f) << "inside at " << x << "," << y;
    EXPECT_NEAR(p.b, want.b, 0.01f) << "inside at " << x << "," << y;
    EXPECT_NEAR(p.a, want.a, 0.01f) << "inside at " << x << "," << y;
  }
  // No red beyond the band: 100 x 100 less the 80 x 80 inside.
  double red = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) red += b.At(x, y).r;
  // The fills are blue, so all red comes from the outline. A band one pixel too wide would leave a
  // 78 x 78 hole and add 316, well beyond the margin of 60.
  EXPECT_NEAR(red, 10000 - 6400, 60);
}

// Invisible and None must look alike although one has a fill and the other has none. The gradient
// between two equal colours must match the plain half-transparent fill.
INSTANTIATE_TEST_SUITE_P(
    Fills, OutlinedShape,
    ::testing::Values(OutlineCase{"Opaque", R"("#0000FF")", {0, 0, 1, 1}},
                      OutlineCase{"HalfSeeThrough", R"("#0000FF80")", {0, 0, 128 / 255.0f, 128 / 255.0f}},
                      OutlineCase{"Invisible", R"("#0000FF00")", {0, 0, 0, 0}},
                      OutlineCase{"SeeThroughGradient",
                                  R"(["#0000FF80", "#0000FF80"])",
                                  {0, 0, 128 / 255.0f, 128 / 255.0f}},
                      OutlineCase{"None", "", {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

// An upright shape is only composed over its box plus its outline, shadow and edge; a turned
// one over the circle round it. A whole turn draws the same pixels the slow way, so any ink
// the upright bound cut off shows as a difference.
struct BoundCase {
  const char* name;
  const char* layer;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class UprightBound : public ::testing::TestWithParam<BoundCase> {};

// The size of 130 x 110 scales the square sprite differently in each direction, so a bound worked
// out with a single scale would also be put to the test.
TEST_P(UprightBound, LosesNoInkAgainstAWholeTurn) {
  // Uses EXPECT because ASSERT returns without a value and cannot be used in a lambda that returns
  // a bitmap.
  auto raster = [](const std::string& layer) {
    eng::SpriteCatalog catalog;
    std::vector<std::string> problems;
    catalog.LoadText(R"({"sprites": {"s": {"size": 100, "layers": [)" + layer + "]}}}", "t", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return eng::SpriteRasterizer(catalog).Rasterize(*catalog.Find("s"), 130, 110);
  };
  std::string spun = GetParam().layer;
  // Inserts before the last character, so a layer's text must end exactly with its closing brace,
  // with no space or newline after it.
  spun.insert(spun.size() - 1, R"(, "rotation": 360)");
  const eng::Bitmap upright = raster(GetParam().layer), turned = raster(spun);
  float ink = 0, worst = 0;
  for (int y = 0; y < upright.Height(); ++y)
    for (int x = 0; x < upright.Width(); ++x) {
      ink += upright.At(x, y).a;
      worst = std::max(worst, std::fabs(upright.At(x, y).a - turned.At(x, y).a));
    }
  // Guards against two blank bitmaps agreeing perfectly.
  EXPECT_GT(ink, 100.0f);
  EXPECT_LT(worst, 0.01f);
}

// The boxes and shadows reach in different directions. The first rectangle's shadow moves 14 left
// and 25 down before blurring, the star's box begins at -10, outside the sprite, and the bar's
// shadow spans 89 to 101, past the bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UprightBound,
    ::testing::Values(
        BoundCase{"RectWithFarShadow",
                  R"({"shape": "rect", "fill": "#FF0000", "rect": [30, 20, 40, 30], "radius": 6,
                      "shadow": {"offset": [-14, 25], "blur": 5}})"},
        BoundCase{"CircleOutlined",
                  R"({"shape": "circle", "outline": "#FF0000", "outlineWidth": 6, "rect": [0, 0, 100, 100],
                      "shadow": {"offset": [6, 12], "blur": 3}})"},
        BoundCase{"Ring", R"({"shape": "ring", "fill": "#FF0000", "thickness": 8, "rect": [60, 5, 40, 40]})"},
        BoundCase{"Star",
                  R"({"shape": "star", "fill": "#FF0000", "rect": [-10, 40, 70, 70], "shadow": true})"},
        BoundCase{"Triangle",
                  R"({"shape": "triangle", "fill": "#FF0000", "direction": "left", "rect": [5, 5, 90, 30]})"},
        BoundCase{"Bar", R"({"shape": "bar", "fill": ["#FF0000", "#0000FF"], "rect": [0, 80, 100, 12],
                      "shadow": {"offset": [0, 9], "blur": 1}})"}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// The 8-bit surface rounds like std::lround, halves and the values just beside them included.
TEST(Bitmap, SurfaceChannelsRoundLikeLround) {
  std::vector<float> values;
  for (int k = 0; k <= 255; ++k) {
    const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
    values.insert(values.end(), {static_cast<float>(k) / 255.0f, half, std::nextafter(half, 0.0f),
                                 std::nextafter(half, 1.0f)});
  }
  // Scales back to about the largest float below a half. Adding 0.5 in float and truncating can
  // turn that into 1, where lround gives 0.
  values.push_back(0.49999997f / 255.0f);
  eng::Bitmap b(static_cast<int>(values.size()), 2);
  for (int x = 0; x < b.Width(); ++x) {
    // The halves for k = 255 lie above 1 (255.5 / 255), outside the channel range, so they are
    // clamped.
    const float v = std::min(values[static_cast<size_t>(x)], 1.0f);
    // Alpha is 1 in this row, so undoing the premultiplication leaves the colour at v. The next
    // row varies alpha instead and keeps its colour no greater than alpha, as premultiplied pixels
    // require.
    b.At(x, 0) = {v, v, v, 1.0f};      // colour channels
    b.At(x, 1) = {0, 0, v * 0.5f, v};  // alpha
  }
  SDL_Surface* s = b.ToSurface();
  ASSERT_NE(s, nullptr);
  for (int x = 0; x < b.Width(); ++x) {
    const float v = b.At(x, 0).r;
    const auto* row0 = static_cast<const uint32_t*>(s->pixels);
    // Rows are stepped by pitch in bytes, since a surface's row may be longer than its width times
    // four.
    const auto* row1 = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + s->pitch);
    EXPECT_EQ(row0[x] & 0xFF, static_cast<uint32_t>(std::lround(v * 255.0f))) << v;
    EXPECT_EQ(row1[x] >> 24, static_cast<uint32_t>(std::lround(v * 255.0f))) << v;
  }
  SDL_FreeSurface(s);
}

TEST(Bitmap, ResamplingKeepsTheAverageColour) {
  eng::Bitmap b(137, 128);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      // Cells of 7 x 5 pixels alternate between opaque and quarter alpha, with the colours
      // multiplied to match. Resampling that weighted colour and alpha differently, or favoured
      // some pixels, would shift the averages.
      const float a = ((x / 7 + y / 5) % 2) ? 1.0f : 0.25f;
      b.At(x, y) = {0.8f * a, 0.4f * a, 0.1f * a, a};
    }
  auto mean = [](const eng::Bitmap& m) {
    double r = 0, a = 0;
    for (int y = 0; y < m.Height(); ++y)
      for (int x = 0; x < m.Width(); ++x) {
        r += m.At(x, y).r;
        a += m.At(x, y).a;
      }
    // Dividing by the pixel count makes bitmaps of different sizes comparable.
    return std::pair(r / (m.Width() * m.Height()), a / (m.Width() * m.Height()));
  };
  const auto before = mean(b);
  // Covers shrinking both ways, enlarging both ways, and shrinking the height while the width
  // stays at 137.
  for (auto [w, h] : {std::pair(40, 37), std::pair(300, 280), std::pair(137, 60)}) {
    const auto after = mean(b.Resampled(w, h));
    EXPECT_NEAR(after.first, before.first, 0.02) << w << "x" << h;
    EXPECT_NEAR(after.second, before.second, 0.02) << w << "x" << h;
  }
}

}  // namespace
