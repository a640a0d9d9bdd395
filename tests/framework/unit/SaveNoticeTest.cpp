// The lasting notice on the shipped UI root while the game cannot save.
#include <memory>
#include <string>

#include "engine/widgets/Text.h"
#include "framework/tips/SaveNotice.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// A store whose saves fail while `problem` is set.
class FailingStore final : public eng::PrefBackend {
 public:
  // The string is borrowed and has to outlive the store's use. The test keeps hold of it to switch
  // the fault on and off after the store was handed over.
  explicit FailingStore(std::string* problem) : problem_(problem) {}
  // Nothing is ever stored, so the getters below answer the caller's default.
  bool HasKey(const std::string&) const override { return false; }
  int32_t GetInt(const std::string&, int32_t d) const override { return d; }
  void SetInt(const std::string&, int32_t) override {}
  std::string GetString(const std::string&, const std::string& d) const override { return d; }
  void SetString(const std::string&, const std::string&) override {}
  bool Flush() override { return problem_->empty(); }
  std::string Problem() const override { return *problem_; }

 private:
  std::string* problem_;
};

class SaveNoticeTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ResPath::Init();
    UIManager::Init();
    LanguageManager::Init();
  }
  void TearDown() override {
    // Drops the failing store, which would otherwise stay installed for later tests.
    eng::Prefs::ResetForTests();
    FrameworkTest::TearDown();
  }
  static SaveNotice* Notice() {
    return UIManager::UIManagerGo()->Find("UICamera/SaveNotice")->GetComponent<SaveNotice>();
  }
};

TEST_F(SaveNoticeTest, ShowsWhySavingFailsForAsLongAsItFailsAndGoesWhenItWorks) {
  std::string problem;
  eng::Prefs::Install(std::make_unique<FailingStore>(&problem));
  RunFor(1.5, 0.02);
  ASSERT_NE(Notice(), nullptr);
  // The notice is in the UI from the start and merely hidden while saving works.
  EXPECT_FALSE(Notice()->Showing());

  problem = "database or disk is full";
  // Just over a second is allowed for the notice to pick up a change in either direction.
  RunFor(1.1, 0.02);
  EXPECT_TRUE(Notice()->Showing());
  EXPECT_EQ(Notice()->text->GetText(), "Progress is not being saved: database or disk is full. The game keeps trying.");
  RunFor(30, 0.1);  // it stays
  EXPECT_TRUE(Notice()->Showing());

  // The reason changes while the notice is already up, so the text has to be refreshed and not
  // only set when it first appears.
  problem = "attempt to write a readonly database";
  RunFor(1.1, 0.02);
  EXPECT_NE(Notice()->text->GetText().find("readonly"), std::string::npos);

  problem.clear();
  RunFor(1.1, 0.02);
  EXPECT_FALSE(Notice()->Showing());
}

}  // namespace
