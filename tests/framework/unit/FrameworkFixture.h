/*
 * Builds a fresh engine for each test and clears the framework's static state on both sides of it,
 * so nothing set by one test reaches the next. A test class derives from FrameworkTest, calls its
 * SetUp first, then adds nodes through scene() and moves time on through run() or RunFor.
 * ScratchAssets works beside it: for its lifetime the process-wide asset root points to a
 * temporary folder, and the template cache is emptied at both switches.
 */
#pragma once
// A headless engine with the framework running: every process-wide framework piece starts
// fresh, the components are registered, an ApplicationManager fans the frame out to the
// timer service. Scratch assets (fixture templates, tables) go to a temporary folder that
// can borrow files from the shipped assets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/tables/PathTool.h"
#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/Prefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/SceneMgr.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/TextSizeManager.h"
#include "framework/panels/PanelLaunch.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/sound/PlaySound.h"
#include "framework/timer/Timer.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISystemManager.h"
#include "framework/util/GUtil.h"

// Runs twice per test, before the engine is made and after it is gone. A framework piece that
// keeps static state needs a line here, or its values carry over into the next test.
inline void ResetFrameworkForTests() {
  Timer::ResetForTests();
  ApplicationManager::ResetForTests();
  ResPath::ResetForTests();
  PoolManager::ResetForTests();
  UIManager::ResetForTests();
  UISystemManager::ResetForTests();
  LanguageManager::ResetForTests();
  TextSizeManager::ResetForTests();
  PlaySound::ResetForTests();
  Tips::ResetForTests();
  SceneMgr::ResetForTests();
  StartScene::ResetForTests();
  GUtil::ResetForTests();
  // The hook comes back by reference, so this assignment removes whatever a test installed.
  PanelLaunch::RealyStartHook() = nullptr;
  PathTool::ResetForTests();
  eng::Prefs::ResetForTests();
  eng::Template::ClearCache();
}

// A temporary assets folder; the shipped assets stay reachable for copying.
class ScratchAssets {
 public:
  // The old root is saved before SetRoot replaces it. Nested instances must end in reverse order
  // for the right root to come back.
  ScratchAssets() : shipped_(eng::Assets::Root()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ic-framework-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, which is why the pattern is a mutable string.
    root_ = mkdtemp(pattern.data());
    eng::Assets::SetRoot(root_.string());
    eng::Template::ClearCache();
  }
  ~ScratchAssets() {
    eng::Assets::SetRoot(shipped_);
    eng::Template::ClearCache();
    // With an error_code the removal reports failure instead of throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // A copy would delete the same folder and restore the root a second time.
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    // An ofstream makes no folders itself. Writing the same path again replaces the earlier text.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Copies a shipped asset (file or folder) to the same place here.
  void Borrow(const std::string& relative) const {
    std::filesystem::path to = root_ / relative;
    std::filesystem::create_directories(to.parent_path());
    // A missing source throws, which fails the test that borrowed it.
    std::filesystem::copy(
        std::filesystem::path(shipped_) / relative, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::string shipped_;
  std::filesystem::path root_;
};

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameworkForTests();
    // Registration comes ahead of the first node, and the timer service starts once the
    // ApplicationManager that drives it exists.
    RegisterFrameworkComponents();
    engine_ = std::make_unique<eng::Engine>();
    run_ = std::make_unique<eng::HeadlessRunner>(*engine_);
    eng::Node* app = engine_->GetScene().CreateNode("ApplicationManager");
    app_ = app->AddComponent<ApplicationManager>();
    Timer::Init();
  }
  void TearDown() override {
    // The runner was built on a reference to the engine, so it goes first. The reset comes last,
    // to clear also what components may leave behind while they are destroyed.
    run_.reset();
    engine_.reset();
    ResetFrameworkForTests();
  }

  eng::Engine& engine() { return *engine_; }
  eng::Scene& scene() { return engine_->GetScene(); }
  eng::HeadlessRunner& run() { return *run_; }
  // Frames of exactly `dt` until `seconds` have passed.
  void RunFor(double seconds, double dt) {
    run_->SetFrameSeconds(dt);
    // Adding 0.5 rounds to the nearest frame: 0.3 / 0.1 falls just under 3 in floating point and
    // would otherwise be cut to 2 frames.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    run_->Step(frames);
  }

  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::HeadlessRunner> run_;
  // Owned by its node in the scene, so it is valid only while engine_ lives.
  ApplicationManager* app_ = nullptr;
};
