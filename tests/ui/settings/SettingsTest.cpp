// The settings and quota windows in the whole game: switches kept in the player setting and
// across a restart, music stopping at once, the text size taking hold at once and at the next
// start, the language choice and the next start's texts, and the quota offer popping in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "framework/app/AppVersion.h"
#include "engine/core/Time.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/render/TextLayout.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/app/AppRestart.h"
#include "framework/language/TextSizeManager.h"
#include "framework/sound/PlaySound.h"
#include "ui/settings/PanelQuota.h"
#include "ui/settings/PanelSetting.h"
#include "ui/settings/PanelStatistics.h"
#include "ui/settings/QuotaHooks.h"
#include "ui/settings/SettingsComponents.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

// Drives the settings, statistics and quota windows in a started game through tap scripts, then
// compares what shows with the preference store and with the live sound, text size and language. A
// test calls Start, opens a window with a script and reads its nodes. Restart carries only the
// preferences into a second game, which tells a stored setting from one that lived in memory
// alone. Much of the state is static and would outlive a fixture, so Reset runs before the first
// game, between games and after the last.
class SettingsGame : public test::HomeGame {
 protected:
  SettingsGame() { Reset(); }
  // The game goes before Reset, so the static state is cleared only when no running game can still
  // use it. The quota test's hooks refer to locals of its body, which are already gone here.
  ~SettingsGame() override {
    run.reset();
    engine.reset();
    Reset();
  }
  // Uses no fixture member, so it can run from the constructor, when there is no game yet, and
  // between two games.
  static void Reset() {
    test::ResetHomeGame();
    RegisterSettingsComponents();
    QuotaHooks::ResetForTests();
    AppRestart::ResetForTests();
  }
  // Quits and starts again on the same store, as the next start of the program does.
  void Restart() {
    // Copied while the old store is still installed. The cast to a reference throws if the backend
    // is not the memory one. Windows, nodes and texts of the old game are gone after this method,
    // so callers must fetch them again.
    auto kept = std::make_unique<eng::MemoryPrefBackend>(dynamic_cast<eng::MemoryPrefBackend&>(eng::Prefs::Backend()));
    run.reset();
    engine.reset();
    Reset();
    // Must stand after Reset, which prepares a fresh game, and before Start, which reads the
    // stored mute, text size and language.
    eng::Prefs::Install(std::move(kept));
    Start();
  }
  // Returns an empty string on success, otherwise the parse error, the time-out text or the
  // runner's message. Callers compare it with "" so that a failure prints its reason.
  std::string Script(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "settings-script", commands, error)) return error;
    eng::ScriptRunner script(*engine, std::move(commands), "settings-script", false);
    // The limit is in steps and keeps a script that never ends from hanging the test.
    if (!run->StepUntil([&] { return script.Finished(); }, 3000)) return "the script did not finish";
    return script.ExitCode() == 0 ? "" : script.Message();
  }
  // Returns null when the window did not open, so callers check the result before using it. The
  // failure is an EXPECT because the ASSERT macros need a function returning void.
  PanelSetting* OpenSettings() {
    EXPECT_EQ(Script("tap PanelHome/Setting\nwait 0.3\n"), "");
    return UIManager::GetUI<PanelSetting>();
  }
  bool On(PanelSetting* w, const char* toggle) { return w->GetToogle(toggle)->IsOn(); }
  // The card holds the rows and the version line, or the confirmation in the version's
  // place, with no empty band (the confirmation's room is not kept while it is hidden).
  static void ExpectTheCardFitsWhatShows(PanelSetting* w) {
    // The version line and the confirmation are both named although they take each other's place,
    // so one call serves before, during and after a language choice.
    test::ExpectTheCardFitsWhatShows(w, {"Card", "CardConfirm"},
                                     {"Title", "RowMusic", "RowSound", "RowVibrate", "RowTextSize", "RowData",
                                      "RowLanguage", "version", "panelConfirm"},
                                     100);
  }
};

// The first two cases mute one of music and sound but not the other, so switches wired the wrong
// way round would fail. The mute settings show inverted: {true, false, false} expects music off,
// sound on and vibration off.
TEST_F(SettingsGame, OpeningShowsTheStoredSwitchesAndStoresNothing) {
  const struct {
    bool muteMusic, muteSound, vibrate;
  } cases[] = {{true, false, false}, {false, true, true}, {false, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.muteMusic << c.muteSound << c.vibrate);
    Start();
    ScriptMain::Inst->SetMute(c.muteMusic);
    ScriptMain::Inst->SetMuteSound(c.muteSound);
    ScriptMain::Inst->SetVibrate(c.vibrate);
    // Read after the setters and before the window opens. Comparing the whole string later catches
    // a write to this key made while the switches are being set up.
    const std::string stored = eng::Prefs::GetString("PS");
    PanelSetting* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    // The node names are crossed: ToggleSound is the music switch and ToggleMusic the sound-effect
    // switch.
    EXPECT_EQ(On(w, "ToggleSound"), !c.muteMusic) << "the music switch";
    EXPECT_EQ(On(w, "ToggleMusic"), !c.muteSound) << "the sound-effect switch";
    EXPECT_EQ(On(w, "ToggleVibrate"), c.vibrate);
    EXPECT_EQ(eng::Prefs::GetString("PS"), stored) << "opening changes nothing";
    EXPECT_EQ(w->GetText("version")->GetText(), "Version: " + AppVersionName() + "(0)");
    // Each case plays in a game of its own. This brings the fixture back to where the constructor
    // left it, so that the next Start begins afresh.
    run.reset();
    engine.reset();
    Reset();
  }
}

TEST_F(SettingsGame, SwitchesAreKeptAcrossARestartAndMusicOffStopsAtOnce) {
  Start();
  // The taps below flip the switches, so the test must start from music on.
  ASSERT_FALSE(ScriptMain::Inst->GetMute());
  ASSERT_NE(PlaySound::Source("bg"), nullptr);
  PlaySound::PlayBGM("2bg");  // the god of wealth's tune
  // The main tune must still be playing after the second one was started, or its silence later
  // would prove nothing.
  ASSERT_TRUE(PlaySound::Source("bg")->IsPlaying());
  ASSERT_NE(OpenSettings(), nullptr);
  // One tap flips each switch: music and sound effects go off, vibration goes on.
  EXPECT_EQ(Script("tap PanelSetting/ToggleSound\ntap PanelSetting/ToggleMusic\ntap PanelSetting/ToggleVibrate\n"
                   "wait 0.2\n"),
            "");
  EXPECT_FALSE(PlaySound::Source("bg")->IsPlaying()) << "music off stops the main tune";
  EXPECT_FALSE(PlaySound::Source("2bg")->IsPlaying()) << "and the god of wealth's";
  EXPECT_TRUE(ScriptMain::Inst->GetMute());
  EXPECT_TRUE(ScriptMain::Inst->GetMuteSound());
  EXPECT_TRUE(ScriptMain::Inst->GetVibrateState());

  Restart();
  EXPECT_TRUE(ScriptMain::Inst->GetMute());
  EXPECT_TRUE(ScriptMain::Inst->GetMuteSound());
  EXPECT_TRUE(ScriptMain::Inst->GetVibrateState());
  EXPECT_FALSE(PlaySound::Source("bg")->IsPlaying()) << "a muted start plays no music";
  PanelSetting* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  // The setters are not called after the restart, so these positions can come only from the store.
  EXPECT_FALSE(On(w, "ToggleSound"));
  EXPECT_FALSE(On(w, "ToggleMusic"));
  EXPECT_TRUE(On(w, "ToggleVibrate"));
  EXPECT_EQ(Script("tap PanelSetting/ToggleSound\nwait 0.2\n"), "");
  EXPECT_TRUE(PlaySound::Source("bg")->IsPlaying()) << "music on starts it at once";
}

// The size a text of a window is laid out at in its box, as drawing lays it out.
int LaidOutPixels(const eng::Text* t) {
  // Text, style and box are read anew on each call, so the same pointer gives the new size once
  // the text scale has changed.
  return eng::TextLayout::Layout(t->GetText(), t->Style(), 1.0f, t->GetNode()->Size().x, t->GetNode()->Size().y)
      .fontPixels;
}

TEST_F(SettingsGame, LargeTextIsStoredAtOnceGrowsEveryTextAndStaysForTheNextStart) {
  Start();
  PanelSetting* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(On(w, "ToggleTextSize"));
  const eng::Text* title = w->GetObject("Title")->GetComponent<eng::Text>();
  const eng::Text* menu = home->GetObject("Menu")->FindDeep("Label")->GetComponent<eng::Text>();
  ASSERT_EQ(title->GetText(), "Settings");
  // Kept as numbers, not read again through the pointers, because titleNormal is compared after a
  // restart has destroyed these texts.
  const int titleNormal = LaidOutPixels(title), menuNormal = LaidOutPixels(menu);

  EXPECT_EQ(Script("tap PanelSetting/ToggleTextSize\nwait 0.1\n"), "");
  // The default is the opposite of the expected value, so a missing key fails here. The check for
  // 0 further down passes 1 for the same reason.
  EXPECT_EQ(eng::Prefs::GetInt(TextSizeManager::kTextSizeKey, 0), 1) << "stored at once";
  EXPECT_EQ(eng::TextLayout::TextScale(), 1.25f) << "and in use at once";
  EXPECT_GT(LaidOutPixels(title), titleNormal) << "the window's own texts grow";
  EXPECT_GT(LaidOutPixels(menu), menuNormal) << "and the home screen's";

  Restart();
  EXPECT_EQ(eng::TextLayout::TextScale(), 1.25f) << "the next start lays out large";
  w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(On(w, "ToggleTextSize"));
  EXPECT_EQ(Script("tap PanelSetting/ToggleTextSize\nwait 0.1\n"), "");
  EXPECT_EQ(eng::Prefs::GetInt(TextSizeManager::kTextSizeKey, 1), 0);
  EXPECT_EQ(eng::TextLayout::TextScale(), 1.0f);
  // The title is fetched from the new window and must return to exactly the size measured in the
  // first game.
  EXPECT_EQ(LaidOutPixels(w->GetObject("Title")->GetComponent<eng::Text>()), titleNormal);
  // The second restart shows that switching back is stored too, not only switching on.
  Restart();
  EXPECT_EQ(eng::TextLayout::TextScale(), 1.0f);
}

// The cases run in one chain: each begins in the language the one before left, and the last goes
// back to English. Each goes through Cancel first, then Confirm, then a restart.
TEST_F(SettingsGame, AChosenLanguageIsStoredAndTheNextStartSpeaksIt) {
  const struct {
    const char* button;
    Language language;
    bool flag;  // the stored two-language flag
    const char* menu;  // the home screen's Menu label then
    const char* version;
  } cases[] = {
      {"LangZH", Language::Chinese, false, "菜单", "版本"},
      {"LangVI", Language::Vietnamese, true, "Thực đơn", "Phiên bản"},
      {"LangEN", Language::English, false, "Menu", "Version"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(OpenSettings(), nullptr);
    // Cancel first: nothing is stored.
    const Language before = LanguageManager::ChosenLanguage();
    PanelSetting* open = UIManager::GetUI<PanelSetting>();
    ExpectTheCardFitsWhatShows(open);
    // Tapping a language only brings up the confirmation; the choice is stored by Confirm.
    EXPECT_EQ(Script(std::string("tap PanelSetting/") + c.button + "\nwait 0.1\n"), "");
    EXPECT_TRUE(open->GetObject("panelConfirm")->ActiveInHierarchy());
    ExpectTheCardFitsWhatShows(open);
    EXPECT_EQ(Script("tap PanelSetting/Cancel\n"), "");
    EXPECT_FALSE(open->GetObject("panelConfirm")->ActiveInHierarchy());
    EXPECT_TRUE(open->GetObject("version")->ActiveInHierarchy());
    ExpectTheCardFitsWhatShows(open);
    EXPECT_EQ(LanguageManager::ChosenLanguage(), before);
    EXPECT_EQ(Script(std::string("tap PanelSetting/") + c.button + "\nwait 0.1\ntap PanelSetting/Confirm\n"), "");
    EXPECT_EQ(LanguageManager::ChosenLanguage(), c.language);
    // This flag is expected false after choosing Chinese and true after Vietnamese, so it does not
    // tell whether the chosen language is Chinese.
    EXPECT_EQ(LanguageManager::IsChinese(), c.flag);
    // ChosenLanguage gives the new choice at once, while sLanguage stays with the language this
    // run started in until the restart.
    EXPECT_EQ(LanguageManager::sLanguage(), before) << "this run keeps its texts";
    Restart();
    EXPECT_EQ(LanguageManager::sLanguage(), c.language);
    EXPECT_EQ(home->GetObject("Menu")->FindDeep("Label")->GetComponent<eng::Text>()->GetText(), c.menu);
    PanelSetting* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    // Only the leading word is compared, as the version number follows it. Both lengths are in
    // bytes, so a word of several-byte characters is cut at the right place.
    EXPECT_EQ(w->GetText("version")->GetText().substr(0, std::string(c.version).size()), c.version);
    EXPECT_TRUE(w->GetObject(c.button)->FindDeep("Selected")->ActiveSelf());
    // The window must be closed before the next pass, which taps the home screen's button again.
    EXPECT_EQ(Script("tap PanelSetting/Close\nwait 0.3\n"), "");
  }
}

// The statistics page from the settings: every figure's row, the "since" line close under them.
TEST_F(SettingsGame, TheStatisticsPageEndsUnderItsLastLine) {
  Start();
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_EQ(Script("tap PanelSetting/Statistics\nwait 0.5\n"), "");
  auto* w = UIManager::GetUI<PanelStatistics>();
  ASSERT_NE(w, nullptr);
  // The rows are all named, down to the closing line, so a missing row or spare room under the
  // last one shows up.
  test::ExpectTheCardFitsWhatShows(w, {"Panel"},
                                   {"Title", "Row_time", "Row_days", "Row_guests", "Row_billsStaff", "Row_billsHand",
                                    "Row_coins", "Row_tickets", "Row_dishes", "Row_best", "Row_ads", "Since"},
                                   100);
  EXPECT_EQ(Script("tap PanelStatistics/Close\nwait 0.3\n"), "");
  EXPECT_EQ(UIManager::GetUI<PanelStatistics>(), nullptr);
}

TEST_F(SettingsGame, TheQuotaOfferPopsInPartByPartAndTakesThePack) {
  Start();
  int taken = 0;
  int bought = 0;
  // The home screen asks this hook how often the pack was bought; 0 keeps the offer up and 1 takes
  // it away.
  PanelHome::Hooks().quotaBuyTimes = [&] { return bought; };
  QuotaHooks::Inst().take = [&](std::function<void(bool)> done) {
    ++taken;
    // Set before done is called, so that whatever done refreshes already sees the purchase. The
    // first call gives 0 and false, the second 1 and true.
    bought = taken >= 2 ? 1 : 0;
    done(taken >= 2);  // the second video grants it
  };
  // The hooks were set after Start, so the button is refreshed by hand.
  home->UpdateQuota();
  ASSERT_TRUE(Shown("Quota"));
  EXPECT_EQ(Script("tap PanelHome/Quota\n"), "");
  auto* w = UIManager::GetUI<PanelQuota>();
  ASSERT_NE(w, nullptr);
  auto scale = [](eng::NodeRef& n) { return n.Get()->LocalScale().x; };
  const double opened = eng::Time::GameTime();
  struct Moment {
    double at;
    bool titleGrowing, moneyGrowing, payGrowing, close;
  };
  // The moments fall between the steps of the animation: the title has begun by 0.1 s, the money
  // between 0.1 and 0.3 s, the pay part between 0.3 and 0.5 s, and the close button comes between
  // 0.9 and 1.1 s. Keep them ascending, since the loop only steps forward.
  const Moment moments[] = {{0.1, true, false, false, false},
                            {0.3, true, true, false, false},
                            {0.5, true, true, true, false},
                            {0.9, true, true, true, false},
                            {1.1, true, true, true, true}};
  for (const Moment& m : moments) {
    run->StepUntil([&] { return eng::Time::GameTime() - opened >= m.at; }, 100);
    SCOPED_TRACE(m.at);
    EXPECT_EQ(scale(w->m_Title) > 0, m.titleGrowing);
    EXPECT_EQ(scale(w->m_Money) > 0, m.moneyGrowing);
    EXPECT_EQ(scale(w->m_Pay) > 0, m.payGrowing);
    EXPECT_EQ(w->m_Close.Get()->ActiveSelf(), m.close);
  }
  // Gives the last part time to reach its full size before the exact comparison and the card
  // check.
  Seconds(1);
  EXPECT_FLOAT_EQ(scale(w->m_Pay), 1.0f);
  EXPECT_EQ(w->GetText("Coins")->GetText(), "x1K");
  EXPECT_EQ(w->GetText("Tickets")->GetText(), "x100");
  // Grown in full: the card holds the three parts with no empty band between them.
  test::ExpectTheCardFitsWhatShows(w, {"Panel"}, {"Label", "Text", "Money", "sure", "Progress"}, 100);
  EXPECT_EQ(Script("tap PanelQuota/sure\nwait 0.5\n"), "");
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(UIManager::UIIsOpen("PanelQuota")) << "a video counted, the pack not yet granted";
  EXPECT_TRUE(Shown("Quota"));
  EXPECT_EQ(Script("tap PanelQuota/sure\nwait 0.5\n"), "");
  EXPECT_EQ(taken, 2);
  EXPECT_FALSE(UIManager::UIIsOpen("PanelQuota")) << "taken: the window closes";
  EXPECT_FALSE(Shown("Quota")) << "and the home screen's button goes";
}

}  // namespace
