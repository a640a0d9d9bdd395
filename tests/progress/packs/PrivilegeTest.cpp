// The advertising privilege: one video from the "Vip" badge gives 30 minutes with both boosts
// and no banners, counted down on the home screen over the bottom bar moved to (0, 0); it
// survives a restart, ends exactly 30 minutes after it began, and a clock set back ends it.
#include <gtest/gtest.h>

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/packs/PanelPrivilege.h"
#include "progress/rewards/RewardCalls.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/flows/kit/LastLine.h"
#include "tests/progress/packs/PackFixture.h"
#include "ui/home/GainItem.h"

namespace test {
namespace {

class Privilege : public PackGame {
 protected:
  PanelPrivilege* Window() { return UIManager::GetUI<PanelPrivilege>(); }
  std::string VipLabel() { return TextOf("VipLabel"); }
  eng::Vec2 Bar() { return home->bottom.Get()->AnchoredPosition(); }
  int Type() { return PlayerInfo::Inst().VipPrivilegeType(); }
  // The label in front of the time, as the player reads it.
  static std::string TimeRowLabel(PanelPrivilege* w) {
    eng::Text* t = w->GetText("TimeLabel");
    return t ? t->GetText() : std::string("<no TimeLabel>");
  }
  // The offer's card, or the shorter one while it runs, holds what shows with no wide band.
  static void ExpectTheCardFitsWhatShows(PanelPrivilege* w) {
    test::ExpectTheCardFitsWhatShows(w, {"Panel", "PanelRun"}, {"Title", "Art", "TipLabel", "TimeRow", "Gain"}, 100);
  }
  // Gains the privilege from the home screen's badge with a watched video.
  void GainByTaps() {
    EXPECT_EQ(RunScript("tap PanelHome/Vip\nwait 0.3\nexpect-active PanelPrivilege/Gain\ntap PanelPrivilege/Gain\nwait 0.5\n"),
              "");
  }
};

// Each of the window's tips, in each language and at both text sizes, leaves no word alone on its
// last line and stands well clear of the time row under it (the text as it is set in its box).
TEST_F(Privilege, TheTipsKeepClearOfTheTimeRowAndLeaveNoWordAloneInAnyLanguage) {
  PlayPacks(DesktopAdMode::Watch);
  ASSERT_EQ(RunScript("tap PanelHome/Vip\nwait 0.3\n"), "");
  PanelPrivilege* w = Window();
  ASSERT_NE(w, nullptr);
  const eng::Text* tip = w->tipLabel.Get();
  ASSERT_NE(tip, nullptr);
  const eng::Rect box = tip->GetNode()->WorldRect();
  const eng::Rect row = w->GetObject("TimeRow")->WorldRect();
  for (const char* key : {"m_vipdes_11", "m_vipdes_1", "m_vipdes_8"})
    for (Language language : {Language::English, Language::Vietnamese, Language::Chinese}) {
      const std::string text = test::TextIn(language, key);
      EXPECT_EQ(test::LoneLastWord(text, tip), "") << text;
      for (float size : {1.0f, 1.25f}) {
        eng::TextLayout::SetTextScale(size);
        const float laid =
            static_cast<float>(eng::TextLayout::Layout(text, tip->Style(), 1.0f, box.width, box.height).height);
        eng::TextLayout::SetTextScale(1.0f);
        const float bottom = box.y + (box.height - laid) * (1 - tip->Style().VerticalFactor());
        EXPECT_GE(bottom - (row.y + row.height), 55) << text << (size > 1 ? " (large text)" : "");
      }
    }
}

TEST_F(Privilege, AVideoGivesThirtyMinutesWithBothBoostsAndTheHomeCountdownOverTheMovedBar) {
  PlayPacks(DesktopAdMode::Watch);
  const eng::Vec2 rest = Bar();
  ASSERT_NE(rest, (eng::Vec2{0, 0}));
  ASSERT_EQ(RunScript("tap PanelHome/Vip\nwait 0.3\n"), "");
  PanelPrivilege* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tipLabel.Get()->GetText(), LanguageManager::GetText("m_vipdes_11"));
  EXPECT_EQ(w->adsTime.Get()->GetText(), LanguageManager::GetText("m_vipdes_5"));
  // Not bought yet: the row offers the length, it does not read as a running countdown.
  EXPECT_EQ(TimeRowLabel(w), LanguageManager::GetText("ui_vip_lasts"));
  EXPECT_NE(TimeRowLabel(w), LanguageManager::GetText("ui_vip_timeleft"));
  ExpectTheCardFitsWhatShows(w);
  EXPECT_EQ(RunScript("tap PanelPrivilege/Gain\nwait 0.6\n"), "");

  PlayerInfo& player = PlayerInfo::Inst();
  EXPECT_EQ(Type(), 1);
  EXPECT_NEAR((eng::DateTime::Now() - player.VipPrivilegeTime()).TotalSeconds(), 0.6, 0.2);
  EXPECT_NEAR(player.GainCoinTime(), 300, 1);
  EXPECT_NEAR(player.GainSpeedTime(), 300, 1);
  EXPECT_TRUE(home->coinGainItem.Get()->IsGaining());
  EXPECT_TRUE(home->speedGainItem.Get()->IsGaining());
  EXPECT_EQ(Bar(), (eng::Vec2{0, 0}));
  EXPECT_EQ(VipLabel(), "29:59");
  // The window now shows the running privilege.
  EXPECT_FALSE(w->adsBtn.Get()->ActiveSelf());
  EXPECT_EQ(w->tipLabel.Get()->GetText(), LanguageManager::GetText("m_vipdes_1"));
  EXPECT_EQ(w->adsTime.Get()->GetText(), "29:59");
  EXPECT_EQ(TimeRowLabel(w), LanguageManager::GetText("ui_vip_timeleft"));
  ExpectTheCardFitsWhatShows(w);
  Seconds(60);
  EXPECT_EQ(w->adsTime.Get()->GetText(), "28:59");
  EXPECT_EQ(VipLabel(), "28:59");
  // Tapping Gain again while it runs asks for no video.
  const int videos = ScriptMain::Inst->GetWatchVideoADCount();
  w->Btn_Gain();
  Seconds(0.5);
  EXPECT_EQ(ScriptMain::Inst->GetWatchVideoADCount(), videos);
}

TEST_F(Privilege, ItSurvivesARestartAndEndsThirtyMinutesAfterItBegan) {
  PlayPacks(DesktopAdMode::Watch);
  const eng::Vec2 rest = Bar();
  GainByTaps();
  const eng::DateTime began = PlayerInfo::Inst().VipPrivilegeTime();
  ASSERT_EQ(Type(), 1);

  RestartPacks(10 * 60);
  ScriptMain::isUpdate = false;  // no guests, no rubbish, no inspector's ticket over the screen
  EXPECT_EQ(Type(), 1);
  EXPECT_EQ(Bar(), (eng::Vec2{0, 0}));
  const double left = 30 * 60 - (eng::DateTime::Now() - began).TotalSeconds();
  ASSERT_GT(left, 19 * 60);
  ASSERT_LT(left, 20 * 60);
  EXPECT_EQ(VipLabel(), RewardCalls::MinutesSeconds(static_cast<int64_t>(left)));

  Seconds(left - 1);
  EXPECT_EQ(Type(), 1) << "a second before its end";
  Seconds(1.5);
  EXPECT_EQ(Type(), 0);
  EXPECT_EQ(VipLabel(), "VIP");
  EXPECT_EQ(Bar(), rest);
  EXPECT_LE((eng::DateTime::Now() - began).TotalSeconds(), 30 * 60 + 0.6) << "ended within one step of its end";

  // Found over on opening: the offer, not the end notice (the time away paid first).
  ASSERT_EQ(RunScript("tap PanelOffline/Get\nwait 0.5\ntap PanelHome/Vip\nwait 0.3\n"), "");
  EXPECT_EQ(Window()->tipLabel.Get()->GetText(), LanguageManager::GetText("m_vipdes_11"));
  EXPECT_TRUE(Window()->adsBtn.Get()->ActiveSelf());
}

TEST_F(Privilege, TheWindowOpenAtTheEndShowsTheEndNoticeAndOffersItAgain) {
  PlayPacks(DesktopAdMode::Watch);
  GainByTaps();
  PanelPrivilege* w = Window();
  ASSERT_NE(w, nullptr);
  ScriptMain::isUpdate = false;
  Seconds(30 * 60);
  EXPECT_EQ(Type(), 0);
  EXPECT_EQ(w->tipLabel.Get()->GetText(), LanguageManager::GetText("m_vipdes_8"));
  EXPECT_EQ(w->adsTime.Get()->GetText(), LanguageManager::GetText("m_vipdes_5"));
  EXPECT_EQ(TimeRowLabel(w), LanguageManager::GetText("ui_vip_lasts"));
  EXPECT_TRUE(w->adsBtn.Get()->ActiveSelf());
  EXPECT_FALSE(w->Counting());
  ExpectTheCardFitsWhatShows(w);
}

TEST_F(Privilege, AClockSetBackEndsIt) {
  struct Case {
    const char* when;
    bool restart;
  };
  for (const Case c : {Case{"while playing", false}, Case{"while the game was closed", true}}) {
    PlayPacks(DesktopAdMode::Watch);
    GainByTaps();
    ASSERT_EQ(Type(), 1) << c.when;
    if (c.restart) {
      RestartPacks(-3600);
    } else {
      clock.clock.AdvanceSeconds(-3600);
      Seconds(1);
    }
    EXPECT_EQ(Type(), 0) << c.when;
    EXPECT_EQ(VipLabel(), "VIP") << c.when;
    EXPECT_EQ(PanelHome::PrivilegeLeft(), eng::TimeSpan()) << c.when;
    Stop();
  }
}

TEST_F(Privilege, AFailedOrSilentVideoGivesNothingAndGainStaysOffered) {
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    PlayPacks(mode);
    EXPECT_EQ(RunScript("tap PanelHome/Vip\nwait 0.3\ntap PanelPrivilege/Gain\nwait 6\nexpect-active PanelPrivilege/Gain\n"),
              "");
    EXPECT_EQ(Type(), 0);
    EXPECT_EQ(PlayerInfo::Inst().GainCoinTime(), 0);
    EXPECT_EQ(VipLabel(), "VIP");
    EXPECT_EQ(RunScript("tap PanelPrivilege/close\nwait 0.3\n"), "");
    Stop();
  }
}

}  // namespace
}  // namespace test
