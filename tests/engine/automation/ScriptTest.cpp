/*
 * Tests a line-based UI script language end to end: text is parsed into commands, which then run
 * against a small widget tree. The fixture builds that tree, and RunScript parses a script, hands
 * the commands to a ScriptRunner and steps the engine until the runner is finished; the tests then
 * read exit code, message, widget state and engine time. Later tests swap this stepping for
 * Automation's blocking calls, for script files run headless with a drawing surface, and for a
 * real-time window. TargetFinder's window list is reached through static calls, so the fixture
 * installs and resets it around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TargetFinder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/display/Screen.h"
#include "engine/core/RealtimeRunner.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/display/WindowDisplay.h"
#include "engine/input/EventSystem.h"
#include "engine/interact/Button.h"
#include "engine/interact/InputField.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace eng {
namespace {

// Parses text that must be valid. A parse error is reported with its message but does not stop the
// caller, so a test that indexes the result has to check its size first.
std::vector<ScriptCommand> ParseOk(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::string error;
  EXPECT_TRUE(AutomationScript::Parse(text, "t.txt", out, error)) << error;
  return out;
}

TEST(AutomationScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlanks) {
  // The ten lines mix in what the parser must tolerate: a comment, a blank line, a CRLF ending,
  // leading spaces and non-ASCII text. Two of them produce no command, which leaves eight.
  auto cmds = ParseOk(
      "# a comment\n"
      "\n"
      "tap PanelHome/Btn_Shop\r\n"
      "  drag 100,200.5 PanelMaze/Ball 0.75\n"
      "type Bé Na\n"
      "wait 2\n"
      "shot out/home.png\n"
      "expect-active UIRoot/Normal/PanelShop\n"
      "expect-text PanelHome/CoinText 2.5K coins\n"
      "quit\n");
  ASSERT_EQ(cmds.size(), 8u);
  EXPECT_EQ(cmds[0].op, ScriptOp::Tap);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[0].from.path, "PanelHome/Btn_Shop");
  // A number pair becomes a point and a name becomes a path, so one drag can mix both kinds of
  // target.
  EXPECT_TRUE(cmds[1].from.isPoint);
  EXPECT_FLOAT_EQ(cmds[1].from.y, 200.5f);
  EXPECT_EQ(cmds[1].to.path, "PanelMaze/Ball");
  EXPECT_DOUBLE_EQ(cmds[1].seconds, 0.75);
  EXPECT_EQ(cmds[2].text, "Bé Na");
  EXPECT_DOUBLE_EQ(cmds[3].seconds, 2.0);
  EXPECT_EQ(cmds[4].text, "out/home.png");
  EXPECT_EQ(cmds[6].text, "2.5K coins");
  EXPECT_EQ(cmds[7].op, ScriptOp::Quit);
}

TEST(AutomationScriptTest, ABadLineIsNamedByFileAndNumber) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"tapp Btn", "unknown command 'tapp'"},
      {"tap", "tap needs a target"},
      {"drag 1,2 3,4", "drag needs FROM TO SECONDS"},
      {"drag 1,2 3,4 soon", "bad seconds 'soon'"},
      {"wait -1", "bad seconds '-1'"},
      {"expect-active 10,20", "needs an object, not a point"},
      {"quit now", "unexpected text after quit"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_FALSE(AutomationScript::Parse(std::string("wait 1\n# ok\n") + c.line + "\n", "run.txt", out, error));
    EXPECT_EQ(error.rfind("run.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A small screen: an "open" button, a panel (a shown window named PanelTest) with a title,
// a name field and a close button under an overlay, and a horizontal strip to drag.
class ScriptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = engine.GetScene().CreateNode("Canvas");
    // Centred at 540,960 with this size, the canvas spans 0 to 1080 by 0 to 1920, the same
    // coordinates that the boxes and the script points use.
    canvas->SetSizeDelta({1080, 1920});
    canvas->SetAnchoredPosition({540, 960});

    Node* open = Box("Btn_Open", canvas, 100, 1600, 300, 150);
    open->AddComponent<Button>()->onClick.Add([this] {
      ++opened;
      panel->SetActive(true);
    });

    panel = Box("PanelTest", canvas, 0, 0, 1080, 1000);
    panel->GetComponent<Image>()->SetRaycastTarget(false);
    Node* title = Box("Title", panel, 100, 100, 800, 100);
    title->AddComponent<Text>()->SetText("<color=#FF0000>Hello</color> chef");
    Node* name = Box("Name", panel, 100, 300, 800, 100);
    auto* field = name->AddComponent<InputField>();
    field->textComponent = Box("Label", name, 100, 300, 800, 100)->AddComponent<Text>();
    Node* close = Box("Btn_Close", panel, 900, 800, 100, 100);
    close->AddComponent<Button>()->onClick.Add([this] { ++closed; });
    // It spans x 800 to 1080 and y 700 to 1000, which encloses the button's 900 to 1000 by 800 to
    // 900. Keep it after the button among the children, as the covered-tap case expects it on top.
    Box("Overlay", panel, 800, 700, 280, 300);  // covers the close button
    // Hidden last, so a script has to tap the open button before targets inside the panel become
    // active.
    panel->SetActive(false);

    Node* strip = Box("Strip", canvas, 0, 1200, 1080, 300);
    row = strip->CreateChild("Row");
    // Anchored to the strip's left edge over its full height, so the zero height below means "as
    // tall as the strip". At 4000 wide the row overflows the 1080 strip and has room to scroll
    // left.
    row->SetAnchors({0, 0}, {0, 1});
    row->SetPivot({0, 0.5f});
    row->SetSizeDelta({4000, 0});
    auto* scroll = strip->AddComponent<ScrollRect>();
    scroll->content = row;
    scroll->horizontal = true;
    scroll->vertical = false;
    // Without inertia the row does not glide on after the release, so its final position comes
    // from the drag alone.
    scroll->inertia = false;

    // The panel is listed only while it is active, and under its window name, so paths can start
    // at PanelTest instead of Canvas. The callback captures this fixture.
    TargetFinder::SetShownWindows([this] {
      std::vector<std::pair<std::string, Node*>> shown;
      if (panel->ActiveSelf()) shown.emplace_back("PanelTest", panel);
      return shown;
    });
  }
  // The installed callback points into this fixture and must not outlive it.
  void TearDown() override { TargetFinder::Reset(); }

  // Makes a child with an Image whose rectangle starts at x, y in canvas coordinates. The position
  // is set through the centre: the open button at 100,1600 with size 300 by 150 is centred at
  // 250,1675.
  Node* Box(const std::string& name, Node* parent, float x, float y, float w, float h) {
    Node* n = parent->CreateChild(name);
    n->SetSizeDelta({w, h});
    n->SetWorldPosition(Vec3(EventSystem::CanvasToWorld({x + w / 2, y + h / 2})));
    n->AddComponent<Image>();
    return n;
  }
  // Runs a script to its end on virtual time.
  ScriptRunner& RunScript(const std::string& text, bool quitWhenDone = true) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_TRUE(AutomationScript::Parse(text, "script.txt", cmds, error)) << error;
    // Replaces the runner of an earlier call, so a reference returned before is dangling from here
    // on.
    script = std::make_unique<ScriptRunner>(engine, cmds, "script.txt", quitWhenDone);
    // The limit keeps a script that never finishes from stepping forever; a caller that depends on
    // the end checks Finished().
    run.StepUntil([&] { return script->Finished(); }, 60 * 60);
    return *script;
  }

  // The order matters: run refers to engine, and script, declared last, is destroyed first while
  // the engine it was given still exists.
  Engine engine;
  HeadlessRunner run{engine};
  Node* canvas = nullptr;
  Node* panel = nullptr;
  Node* row = nullptr;
  int opened = 0, closed = 0;
  std::unique_ptr<ScriptRunner> script;
};

TEST_F(ScriptRunTest, AScriptTapsTypesDragsAndChecksThroughTheRealEvents) {
  ScriptRunner& s = RunScript(
      "tap Canvas/Btn_Open\n"
      "expect-active PanelTest/Title\n"
      "expect-text PanelTest/Title Hello chef\n"
      "tap PanelTest/Name\n"
      "type Bé Na\n"
      "tap 540,1850\n"  // a press elsewhere ends the edit
      "expect-text PanelTest/Name Bé Na\n"
      "wait 1.5\n"
      "drag 900,1350 100,1350 0.5\n"
      "quit\n"
      "tap Canvas/Btn_Open\n");
  EXPECT_EQ(s.ExitCode(), 0) << s.Message();
  EXPECT_EQ(opened, 1) << "nothing runs after quit";
  EXPECT_EQ(panel->Find("Name")->GetComponent<InputField>()->GetText(), "Bé Na");
  // The drag covers 800 units to the left. The check asks for only 600, which leaves room for
  // distance lost before the drag takes hold.
  EXPECT_LT(row->AnchoredPosition().x, -600.0f);
  EXPECT_TRUE(engine.QuitRequested());
  // The wait of 1.5 and the drag of 0.5 seconds already add up to 2.0, and the other commands take
  // time on top.
  EXPECT_GT(engine.UnscaledTime(), 2.0);
}

TEST_F(ScriptRunTest, AFailedCheckEndsTheRunWithItsLine) {
  // Each message starts with file, line and the command as written. The cases keep "not found"
  // apart from "not active", and a failed text check quotes the raw text with its color tags,
  // although the tags are ignored when comparing.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"tap Canvas/Btn_Open\n# wait for it\nexpect-active PanelTest/Missing\ntap Canvas/Btn_Open\n",
       "script.txt:3: expect-active PanelTest/Missing: \"PanelTest/Missing\" not found"},
      {"expect-active Canvas/PanelTest\n", "script.txt:1: expect-active Canvas/PanelTest: \"Canvas/PanelTest\" is not active"},
      {"tap Canvas/Btn_Open\nexpect-text PanelTest/Title Goodbye\n",
       "script.txt:2: expect-text PanelTest/Title Goodbye: \"PanelTest/Title\" shows \"<color=#FF0000>Hello</color> chef\", "
       "expected \"Goodbye\""},
      {"tap Canvas/Btn_Open\n\ntap PanelTest/Btn_Close\n",
       "script.txt:3: tap PanelTest/Btn_Close: \"PanelTest/Btn_Close\" is covered by \"Canvas/PanelTest/Overlay\""},
      {"type hello\n", "script.txt:1: type hello: no text field is being edited"},
      {"shot out.png\n", "script.txt:1: shot out.png: nothing is drawn in this run (headless)"},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so panel and counter go back to their start, while the engine's
    // clock runs on and is measured from here.
    panel->SetActive(false);
    opened = 0;
    const double before = engine.UnscaledTime();
    // No quit at the end, because the next case goes on with the same engine.
    ScriptRunner& s = RunScript(c.script, false);
    ASSERT_TRUE(s.Finished()) << c.script;
    EXPECT_EQ(s.ExitCode(), 1) << c.script;
    EXPECT_EQ(s.Message().rfind(c.message, 0), 0u) << s.Message();
    // In the first case a second tap follows the failed line, so running on would give 2. Cases
    // without a tap leave 0.
    EXPECT_LE(opened, 1) << "the line after a failure does not run";
    if (std::string(c.script).find("expect") != std::string::npos) {
      EXPECT_GE(engine.UnscaledTime() - before, 5.0) << "an expectation waits five seconds before it fails";
    }
  }
  // The overlay kept the covered tap from reaching the close button.
  EXPECT_EQ(closed, 0);
}

TEST_F(ScriptRunTest, TheSynchronousFormsReportWhatWentWrong) {
  Automation bot(engine);
  // The calls below block until they succeed or time out, so they need a way to advance the engine
  // themselves.
  bot.SetStepper([&] { run.Step(); });
  // Shorter than the five seconds a script waits, since two of the calls below are meant to fail.
  bot.timeout = 1.0;
  ASSERT_TRUE(bot.Tap("Btn_Open") == false) << "a bare name is looked up among shown windows and roots only";
  EXPECT_NE(bot.LastError().find("not found"), std::string::npos) << bot.LastError();
  ASSERT_TRUE(bot.Tap("Canvas/Btn_Open")) << bot.LastError();
  EXPECT_TRUE(bot.IsActive("PanelTest/Title"));
  EXPECT_TRUE(bot.IsActive("Title")) << "a bare child name inside a shown window";
  // The panel is open, so this fails on the text itself, and the error repeats the call in script
  // form.
  EXPECT_FALSE(bot.ExpectText("PanelTest/Title", "Bye"));
  EXPECT_NE(bot.LastError().find("expect-text PanelTest/Title Bye"), std::string::npos) << bot.LastError();
  EXPECT_TRUE(bot.Wait(0.5));
}

TEST_F(ScriptRunTest, ShotsAreWrittenFromAnOffscreenSurfaceAndFilesRunHeadless) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("ic_automation_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string error;
  auto surface = SurfaceDisplay::Create(540, 960, error);
  ASSERT_TRUE(surface) << error;
  Screen::Of(engine).SetDisplay(std::move(surface));
  const fs::path png = dir / "frame.png";
  const fs::path file = dir / "shot.txt";
  // The temporary stream is closed at the end of the statement, so the script is complete on disk
  // before it is read.
  std::ofstream(file) << "tap Canvas/Btn_Open\nshot " << png.string() << "\nexpect-active PanelTest\n";
  EXPECT_EQ(ScriptRunner::RunHeadless(engine, file.string()), 0);
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 100u);

  // RunHeadless returns only an exit code, so the reason for a failure has to be read from the
  // log.
  LogCapture log;
  std::ofstream(file) << "wait 1\nexpect-active PanelTest/Nothing\n";
  Engine fresh;
  EXPECT_EQ(ScriptRunner::RunHeadless(fresh, file.string()), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shot.txt:2: expect-active PanelTest/Nothing")) << "it failed on its line";
  std::ofstream(file) << "wiat 1\n";
  Engine fresh2;
  // Text that does not parse and a file that cannot be read end with the same code 1 as a failed
  // check.
  EXPECT_EQ(ScriptRunner::RunHeadless(fresh2, file.string()), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shot.txt:1: unknown command 'wiat'"));
  EXPECT_EQ(ScriptRunner::RunHeadless(fresh2, (dir / "missing.txt").string()), 1);
  fs::remove_all(dir);
}

TEST_F(ScriptRunTest, AScriptRunsInRealTimeWithAWindow) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no screen needed
  std::string error;
  // The software renderer: the GL driver's own allocations would fail the leak checker, and
  // the renderer is not what this test is about.
  WindowOptions options;
  options.forceSoftware = true;
  options.vsync = false;
  auto window = WindowDisplay::Open(options, error);
  ASSERT_TRUE(window) << error;
  Screen& screen = Screen::Of(engine);
  screen.SetDisplay(std::move(window));
  screen.SetListener(&EventSystem::Of(engine));
  const std::string png = (std::filesystem::temp_directory_path() / ("ic_window_" + std::to_string(::getpid()) + ".png")).string();
  ScriptRunner& s = *(script = std::make_unique<ScriptRunner>(engine, ParseOk("tap Canvas/Btn_Open\nwait 0.2\nshot " + png +
                                                                                 "\nexpect-active PanelTest/Title\n"),
                                                              "window.txt"));
  // Here the time is real, so the limit is ten seconds at most, against a script that waits 0.2.
  RealtimeRunner(engine).Run(10.0);
  EXPECT_TRUE(s.Finished());
  EXPECT_EQ(s.ExitCode(), 0) << s.Message();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(std::filesystem::exists(png));
  std::filesystem::remove(png);
  // Lets go of the window while the engine and its event system still exist.
  screen.SetDisplay(nullptr);
}

}  // namespace
}  // namespace eng
