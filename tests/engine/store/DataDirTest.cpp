/*
 * Checks how the data folder is chosen from an override and the environment, and how it is
 * created. ScopedEnv changes variables for the whole process and puts them back at scope end, so
 * cases don't leak into each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/DataDir.h"
#include "tests/engine/store/TempDir.h"

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied at once, since setenv may invalidate the pointer from getenv. A variable that was
    // unset leaves old_ empty, and the destructor then unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDir, ResolvesOverrideThenXdgThenHome) {
  struct Case {
    const char* overrideDir;
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/saves/two", "/xdg", "/saves/two"},
      {"", "/xdg", "/xdg/idle-canteen"},
      {"", "relative/xdg", "/home/p/.local/share/idle-canteen"},  // relative values are ignored
      {"", nullptr, "/home/p/.local/share/idle-canteen"},
  };
  ScopedEnv home("HOME", "/home/p");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(eng::DataDir::Resolve(c.overrideDir), c.expected) << "xdg=" << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataDir, EnsureCreatesNestedFoldersAndReportsABlockedPath) {
  testing_support::TempDir tmp;
  EXPECT_TRUE(eng::DataDir::Ensure(tmp / "a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "a/b/c"));

  // A plain file where a parent folder is needed blocks creation even for root, unlike permission
  // bits.
  std::FILE* f = std::fopen((tmp / "file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  std::string error;
  EXPECT_FALSE(eng::DataDir::Ensure(tmp / "file/sub", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
