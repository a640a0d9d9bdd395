/*
 * Gives the window tests a game with the red points, the task chain and the achievements
 * installed, plus helpers to run scripts and read the last tip. Install runs before the game is
 * started, and the destructor clears the static hooks so they do not outlive the test.
 */
#pragma once
// The whole game with the task chain and the achievements in it, driven through taps and
// automation scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "progress/achievement/AchievementComponents.h"
#include "progress/achievement/D_Achievement.h"
#include "progress/redpoint/RedPointComponents.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/tasks/D_Task.h"
#include "progress/tasks/PanelTask.h"
#include "progress/tasks/TaskComponents.h"
#include "engine/interact/Button.h"
#include "sim/tables/ActorHooks.h"
#include "tests/ui/home/HomeFixture.h"

namespace test {

class ProgressGame : public HomeGame {
 protected:
  ProgressGame() { Install(); }
  ~ProgressGame() override {
    D_Task::ResetHooksForTests();
    D_Achievement::RedPointHook() = nullptr;
    RedPointMgr::ResetForTests();
    ActorHooks::ResetForTests();
  }
  // Static and callable again, for tests that reset the home game midway and start another.
  static void Install() {
    RegisterRedPointComponents();
    RegisterTaskComponents();
    RegisterAchievementComponents();
    InstallTaskChain();
    InstallAchievements();
  }

  // Runs an automation script to its end; returns its message (empty when it passed).
  std::string RunScript(const std::string& text) {
    std::vector<eng::ScriptCommand> cmds;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "script.txt", cmds, error)) return error;
    script = std::make_unique<eng::ScriptRunner>(*engine, cmds, "script.txt", false);
    // 3000 steps at most, which is 120 seconds at 25 steps a second, so a stuck script ends with a
    // message instead of hanging.
    run->StepUntil([&] { return script->Finished(); }, 25 * 120);
    if (!script->Finished()) return "the script did not finish";
    return script->ExitCode() == 0 ? "" : script->Message();
  }
  // Empty when there is no tips object, no tip, or the newest one is already gone.
  static std::string LastTip() {
    Tips* tips = Tips::Inst();
    if (!tips || tips->Items().empty()) return "";
    TipItem* item = tips->Items().back().Get();
    return item && item->tipText ? item->tipText->GetText() : "";
  }
  D_Task& Chain() { return DataManager::GetModle<D_Task>(); }
  PanelTask* Bar() { return PanelTask::HomeBar(); }

  // Refers to the engine, so reset it before the engine when stopping a game by hand.
  std::unique_ptr<eng::ScriptRunner> script;
};

}  // namespace test
