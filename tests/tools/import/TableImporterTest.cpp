/*
 * Exercises the import from Excel workbooks to JSON tables in a scratch folder, from the
 * command-line entry point down to the sheet reader. Tests of the whole import start from a
 * complete valid design folder and then overwrite or remove one workbook, so a failure has a
 * single cause. They judge the result by exit status, the files below the assets folder, and the
 * captured log or the exception text. The reader's tests zip hand-written sheet XML instead,
 * because they need cell forms the fixture writer does not produce.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/tables/LocalTables.h"
#include "data/tables/TableJson.h"
#include "engine/base/Log.h"
#include "tests/tools/import/FixtureBook.h"
#include "tests/tools/support/TempDir.h"
#include "tests/tools/support/ZipFixture.h"
#include "tools/import/ExcelRead.h"
#include "tools/import/ImportError.h"
#include "tools/import/TableImporter.h"

namespace fs = std::filesystem;
using fixture::FixtureBook;
using fixture::FullRow;
using testsupport::TempDir;

namespace {

// A design folder whose three language workbooks differ in one dish name.
void WriteDesign(const TempDir& dir, const xlsx::Row& vnDish = FullRow("Dish"),
                 const xlsx::Row& zhDish = FullRow("Dish")) {
  // The design folder must already exist; each test creates it first. Calling this again
  // overwrites all five workbooks, which also undoes earlier damage to them.
  FixtureBook().FillAll().Write(dir.File("design/Config-EN.xlsx"));
  FixtureBook().FillAll().Table("Dish", {vnDish}).Write(dir.File("design/Config-VN.xlsx"));
  FixtureBook().FillAll().Table("Dish", {zhDish}).Write(dir.File("design/Config-ZH.xlsx"));
  FixtureBook(1).Rows(0, {FullRow("Language")}).Write(dir.File("design/Language.xlsx"));
  // The second row becomes the second ad level, whose 800 coins are read back from the JSON.
  FixtureBook(1).Rows(0, {FullRow("AdLevel"), {"2", "800"}}).Write(dir.File("design/AdLevel.xlsx"));
}

// Index 2 is the third cell, column C. The other cells keep their fixture values, so the row stays
// valid.
xlsx::Row DishNamed(const std::string& name) {
  xlsx::Row dish = FullRow("Dish");
  dish[2] = name;
  return dish;
}

// Main takes mutable char pointers, hence the casts. The pointers stay valid because the strings
// outlive the call, and argc comes out as 3.
int RunMain(const std::string& design, const std::string& assets) {
  std::string program = "canteen-import";
  std::vector<char*> argv = {program.data(), const_cast<char*>(design.c_str()),
                             const_cast<char*>(assets.c_str())};
  return TableImporter::Main(static_cast<int>(argv.size()), argv.data());
}

// Paths are relative to the root with forward slashes, and sorted because directory iteration has
// no fixed order. A root that does not exist gives an empty list; iterating it would throw.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TEST(TableImporterTest, WritesEveryTableOfEveryFolderLoadableByTheGame) {
  TempDir dir;
  fs::create_directories(dir.Path() / "design");
  WriteDesign(dir, DishNamed("Đậu phụ Tứ Xuyên"), DishNamed("麻婆豆腐"));
  eng::LogCapture log;
  ASSERT_EQ(RunMain(dir.File("design"), dir.File("assets")), 0);

  // Two shared tables sit directly in Data, and 14 tables repeat in each of three language
  // folders: 2 + 3 * 14 = 44 files.
  std::vector<std::string> expected = {"Data/AdLevel.json", "Data/Language.json"};
  for (const char* folder : {"EN", "VN", "ZH"})
    for (const char* table :
         {"Achievement", "Cloth", "Crop", "Decoration", "DecorationPart", "Dish", "Guest", "OnlineAward",
          "PayAward", "Restaurant", "Selection", "SignIn", "Staff", "Task"})
      expected.push_back(std::string("Data/") + folder + "/" + table + ".json");
  std::sort(expected.begin(), expected.end());
  // Comparing whole lists catches a stray extra file as well as a missing one.
  EXPECT_EQ(FilesBelow(dir.Path() / "assets"), expected);

  // The game's own loader reads the output back, from the folder of each language.
  auto load = [&](const std::string& path) {
    return ParseTable<DishData>(testsupport::ReadFile(dir.Path() / "assets" / path), path);
  };
  EXPECT_EQ(load("Data/EN/Dish.json").at(0).name, "Mapo tofu");
  EXPECT_EQ(load("Data/VN/Dish.json").at(0).name, "Đậu phụ Tứ Xuyên");
  EXPECT_EQ(load("Data/ZH/Dish.json").at(0).name, "麻婆豆腐");
  auto ads =
      ParseTable<AdLevelData>(testsupport::ReadFile(dir.Path() / "assets/Data/AdLevel.json"), "AdLevel");
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[1].coinNum, 800);

  // Same workbooks, same bytes.
  std::string first = testsupport::ReadFile(dir.Path() / "assets/Data/EN/Staff.json");
  // This run writes over the output of the first one, so existing files must not stop an import.
  ASSERT_EQ(RunMain(dir.File("design"), dir.File("assets")), 0);
  EXPECT_EQ(testsupport::ReadFile(dir.Path() / "assets/Data/EN/Staff.json"), first);
}

TEST(TableImporterTest, AnErrorWritesNothingAndNamesTheCell) {
  TempDir dir;
  fs::create_directories(dir.Path() / "design");
  xlsx::Row broken = FullRow("Guest");
  // Index 2 is column C, and the row is the second below the header, in sheet row 3; that is why
  // the log must name C3.
  broken[2] = "1,many";
  WriteDesign(dir);
  // Must come after WriteDesign, which would replace this workbook with a valid one.
  FixtureBook().FillAll().Table("Guest", {FullRow("Guest"), broken}).Write(dir.File("design/Config-VN.xlsx"));
  // The English workbook is valid, so this old file shows whether anything is written before the
  // Vietnamese one is found broken.
  testsupport::WriteFile(dir.Path() / "assets/Data/EN/Dish.json", "old");

  eng::LogCapture log;
  EXPECT_EQ(RunMain(dir.File("design"), dir.File("assets")), 1);
  EXPECT_EQ(FilesBelow(dir.Path() / "assets"), std::vector<std::string>{"Data/EN/Dish.json"});
  EXPECT_EQ(testsupport::ReadFile(dir.Path() / "assets/Data/EN/Dish.json"), "old");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Config-VN.xlsx, sheet 5 \"Guest\", row 3, cell C3: \"1,many\""));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nothing was written"));

  for (const char* missing : {"AdLevel.xlsx", "Config-ZH.xlsx"}) {
    SCOPED_TRACE(missing);
    // Restores the broken Guest table and the workbook removed in the previous round, leaving
    // exactly one file missing.
    WriteDesign(dir);
    fs::remove(dir.Path() / "design" / missing);
    // Without this, an error logged by an earlier run could satisfy the check below.
    log.Clear();
    EXPECT_EQ(RunMain(dir.File("design"), dir.File("assets")), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, missing));
    EXPECT_EQ(FilesBelow(dir.Path() / "assets").size(), 1u);
  }
  EXPECT_EQ(RunMain(dir.File("design"), ""), 1);
  // Too few arguments give status 2, apart from the 1 of a failed import. The null argv means the
  // count has to be checked before any argument is read.
  EXPECT_EQ(TableImporter::Main(1, nullptr), 2);
}

TEST(TableImporterTest, ATableTheGameWouldRefuseFailsAtItsSheetRow) {
  TempDir dir;
  fs::create_directories(dir.Path() / "design");
  WriteDesign(dir);
  // Decoration skips the empty row, so the duplicate is the second row read but sheet row 3.
  FixtureBook()
      .FillAll()
      .Table("Decoration", {FullRow("Decoration"), {}, FullRow("Decoration")})
      .Write(dir.File("design/Config-EN.xlsx"));
  try {
    // Build is called directly because it throws, where Main turns the failure into a log entry
    // and a status.
    TableImporter::Build(dir.File("design"));
    FAIL() << "no error";
  } catch (const ImportError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("Config-EN.xlsx, table Decoration, row 3"), std::string::npos) << message;
  }
}

// What a spreadsheet program writes and the writer library does not: rich-text runs with
// phonetic runs, cells without references, styled empty cells.
TEST(TableImporterTest, ReadsTextsAsSpreadsheetProgramsStoreThem) {
  TempDir dir;
  const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
  std::string workbook =
      "<workbook " + ns +
      R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Texts" sheetId="1" r:id="rId1"/></sheets></workbook>)";
  std::string rels =
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
  // Cells refer to these strings by position from 0: string 1 joins two runs into 广告失败 and must
  // leave out the phonetic guǎnggào between them; string 3 needs the preserved space to read "Ad
  // failed".
  std::string strings =
      "<sst " + ns +
      R"(><si><t>key</t></si><si><r><t>广告</t></r><rPh sb="0" eb="2"><t>guǎnggào</t></rPh><r><rPr><b/></rPr><t>失败</t></r></si><si><t></t></si><si><r><t xml:space="preserve">Ad </t></r><r><t>failed</t></r></si></sst>)";
  // The cells of row 2 carry no reference, so their order alone puts them in columns A to D.
  std::string sheet =
      "<worksheet " + ns +
      R"(><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
      R"(<row r="2"><c t="inlineStr"><is><t>gg_sb</t></is></c><c t="s"><v>1</v></c><c t="s"><v>3</v></c><c s="4"/></row>)"
      R"(<row r="3"><c r="A3" s="4"/><c r="B3" t="s"><v>2</v></c><c r="C3" s="4"/></row>)"
      R"(<row r="4"><c r="A4" s="4"/></row></sheetData></worksheet>)";
  // Part names must match the relationship targets, which are relative to the xl folder.
  testsupport::WriteZip(
      dir.File("Language.xlsx"),
      testsupport::WorkbookPackage(workbook, rels,
                                   {{"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", sheet}}));
  auto texts = ExcelRead::GetExcelData<LanguageData>(dir.File("Language.xlsx"), "Language");
  ASSERT_EQ(texts.size(), 1u);  // rows 3 and 4 hold only styled empty cells: the table ends
  EXPECT_EQ(texts[0].key, "gg_sb");
  EXPECT_EQ(texts[0].sChinese, "广告失败");
  EXPECT_EQ(texts[0].sEnglish, "Ad failed");
  EXPECT_EQ(texts[0].sVietnamese, "");
}

// What a spreadsheet program leaves in a cell whose formula failed, and a sheet no table
// could need: refused, naming the workbook, sheet and cell, and nothing is written.
TEST(TableImporterTest, ErrorCellsAndOversizedSheetsAreRefusedWithTheirPlace) {
  TempDir dir;
  const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
  const std::string workbook =
      "<workbook " + ns +
      R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Texts" sheetId="1" r:id="rId1"/></sheets></workbook>)";
  // No shared strings are declared here, so the cells carry their text inline.
  const std::string rels =
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
  const std::string header = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>key</t></is></c></row>)";
  // An error is refused both as an error-typed cell and as plain text. The lone row numbered
  // 100001 shows that the limit goes by row number, not by rows present. The last text is 51 *
  // 2^20 = 53,477,376 characters, just past 50 MB.
  const struct {
    const char* name;
    std::string row;  // row 2 of the sheet, or the rows after the header
    const char* says;
  } cases[] = {
      {"error-typed cell", R"(<row r="2"><c r="A2" t="inlineStr"><is><t>k</t></is></c><c r="C2" t="e"><v>#REF!</v></c></row>)",
       "Texts\", cell C2: the cell holds the error #REF!"},
      {"error text", R"(<row r="2"><c r="A2" t="inlineStr"><is><t>k</t></is></c><c r="B2" t="str"><v>#VALUE!</v></c></row>)",
       "Texts\", cell B2: the cell holds the error #VALUE!"},
      {"too many rows", R"(<row r="100001"><c r="A100001" t="inlineStr"><is><t>k</t></is></c></row>)",
       "more than 100000 rows"},
      {"a part past 50 MB", "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" + std::string(51u << 20, 'x') +
                                "</t></is></c></row>",
       "more than the 50 MB a workbook part may hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sheet = "<worksheet " + ns + "><sheetData>" + header + c.row + "</sheetData></worksheet>";
    testsupport::WriteZip(dir.File("Language.xlsx"),
                          testsupport::WorkbookPackage(workbook, rels, {{"xl/worksheets/sheet1.xml", sheet}}));
    // Stays in place when nothing is thrown, so both searches below fail and print it.
    std::string message = "no error";
    try {
      ExcelRead::GetExcelData<LanguageData>(dir.File("Language.xlsx"), "Language");
    } catch (const std::exception& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_NE(message.find("Language.xlsx"), std::string::npos) << message;
  }
}
