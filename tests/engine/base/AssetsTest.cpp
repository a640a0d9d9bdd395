// Reading whole files: every byte as it is (binary, NUL, long), nothing for what is not a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Assets.h"
#include "tests/engine/store/TempDir.h"

namespace {

TEST(Assets, AWholeFileIsReadByteForByteAndWhatIsNotAFileIsRefused) {
  testing_support::TempDir dir;
  std::string big(300000, 'x');
  // 131 is odd, so i * 131 % 256 runs through all 256 byte values in every block of 256, NUL and
  // line ends included.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 256);
  const struct {
    const char* name;
    // The "nul" entry passes its length of 5, as a plain literal would end after the "a".
    std::string bytes;
  } files[] = {{"empty", ""}, {"text.json", "{\"a\": [1, 2]}\n"}, {"nul", std::string("a\0b\r\n", 5)}, {"big", big}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    std::ofstream(dir / f.name, std::ios::binary) << f.bytes;
    // Old content shows whether the read replaces the string, even for the empty file.
    std::string read = "left over";
    ASSERT_TRUE(eng::Assets::ReadFile(dir / f.name, read));
    EXPECT_EQ(read, f.bytes);
  }
  std::string read = "kept";
  EXPECT_FALSE(eng::Assets::ReadFile(dir / "missing", read));
  EXPECT_FALSE(eng::Assets::ReadFile(dir.Path(), read)) << "a folder";
  // Both failed reads left the output alone.
  EXPECT_EQ(read, "kept");

  eng::Assets::SetRoot(dir.Path());
  ASSERT_TRUE(eng::Assets::ReadText("text.json", read));
  EXPECT_EQ(read, "{\"a\": [1, 2]}\n");
  // The root is static state and would otherwise carry over into later tests.
  eng::Assets::SetRoot("");
}

}  // namespace
