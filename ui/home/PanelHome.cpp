/*
 * Drives the home screen, from its buttons and balances to the gift, boost, privilege, visitor and
 * chef countdowns. OnInit wires the taps; OnOpen fills each section from PlayerInfo, the data
 * models and the hooks, subscribes to balance and room changes and starts the timers. After that
 * the sections move on repeating invokes, on those events, or in Update, which polls the gift
 * countdown, the shop's red dot and the chef. Other parts of the game are reached through Hooks(),
 * whose entries are tested before use because they may be empty.
 */
#include "ui/home/PanelHome.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "data/format/DataTool.h"
#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/ResPath.h"
#include "framework/sound/PlaySound.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"
#include "ui/home/GainItem.h"
#include "ui/home/OnlineAwardView.h"
#include "ui/home/RestaurantLevel.h"
#include "sim/visitors/Caishen.h"

namespace {

// AreaName indexes this with the numeric value of Room, so the order has to follow that enum. The
// strings also serve as button names, selector sprites and, behind "m_", language keys.
constexpr const char* kAreaNames[] = {"menkou", "datang", "chufang", "houyuan"};
// The +N colours: yellow while the coin boost runs, cream otherwise.
constexpr eng::Color kGainBoosted{1.0f, 1.0f, 0.0f, 1.0f};
constexpr eng::Color kGainPlain{1.0f, 0.98f, 0.87f, 1.0f};

// Minutes do not roll over into hours and fractions are cut off: 3725.9 gives 62:05. Negative
// input reads 00:00, which covers a countdown read just after it ran out.
std::string MinutesSeconds(double totalSeconds) {
  if (totalSeconds < 0) totalSeconds = 0;
  const int s = static_cast<int>(totalSeconds);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
  return buf;
}

// The level counted from 1, with 1 also standing in for a missing or empty model. LevelIndex below
// counts from 0, so the two must not be swapped.
int LevelNumber() {
  if (!DataManager::HasModle<Restaurant>()) return 1;
  const Restaurant& r = DataManager::GetModle<Restaurant>();
  return r.data.empty() ? 1 : r.curLevel().level;
}

int LevelIndex() {
  return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
}

void SetActive(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}

}  // namespace

// The set is built on the first call, so start-up code can fill entries before a home window
// exists.
HomeHooks& PanelHome::Hooks() {
  static HomeHooks hooks;
  return hooks;
}

void PanelHome::ResetForTests() { Hooks() = HomeHooks{}; }

const char* PanelHome::AreaName(Room room) {
  const int i = static_cast<int>(room);
  return i >= 0 && i < 4 ? kAreaNames[i] : "";
}

int PanelHome::CaishenReward(int n, int levelNumber) { return Caishen::Reward(n, levelNumber); }

// ---- window life ------------------------------------------------------------------------

void PanelHome::OnInit() { WireButtons(); }

// Can run again on a later opening, so its steps must be repeatable: Subscribe is guarded by a
// flag, and the timers started here replace their predecessors.
void PanelHome::OnOpen() {
  CoverWhileLaunching();
  ShowSideGameButtons();
  if (RestaurantLevel* badge = restaurantLevel.Get()) badge->ShowLevel(LevelIndex());
  // May stay null if the gift model has not filled its hook yet; UpdateAward and ShowGuideAward
  // ask again.
  onlineAward = Hooks().onlineAward ? Hooks().onlineAward() : nullptr;
  SetActive(GetObject("coinGain"), false);
  SetActive(GetObject("moneyGain"), false);
  if (eng::Node* b = bottom.Get()) m_BottomPos = b->AnchoredPosition();

  // Reward bursts fly to the balances shown here.
  if (CoinCollect* burst = CoinCollect::Inst) {
    burst->SetTarget(Currency::Coin, GetObject("Coin")->FindChild("Icon"));
    burst->SetTarget(Currency::Money, GetObject("Money")->FindChild("Icon"));
  }

  InitGainTime();
  UpdateQuota();
  HideAdmob();

  Subscribe();

  PlayerInfo& player = PlayerInfo::Inst();
  // Written directly, so the balances are right at once and do not wait for the next CoinAction.
  ShowBalance(Currency::Coin, player.Coin());
  ShowBalance(Currency::Money, player.Money());
  // The embedded task bar shows the current task; with none it stays out of the way.
  SetActive(panelTask.Get(), Hooks().hasCurrentTask && Hooks().hasCurrentTask());
  for (const auto& onOpened : Hooks().opened)
    if (onOpened) onOpened(this);
  UIWindowBase::OnOpen();

  UpdateAward();
  InitAchievement();
  InitPrivilege();
  InitSignInfo();
  ShowBackyardButton();
  UpdateCaishen();
  InitCustomer();

  // Whatever area was shown last, the selector starts folded on the hall; OnRoomChange moves it
  // from there.
  m_SelectStr = "datang";
  m_IsOpenSelect = false;
  LayoutSelect();
  LayoutSideButtons();

  // Without the cancel, a second opening would leave two notice timers running. The first notice
  // is tried one full interval after opening.
  if (admob_) CancelInvoke(std::exchange(admob_, {}));
  admob_ = InvokeRepeating([this] { ShowAdmob(); }, kAdmobInterval, kAdmobInterval);
}

void PanelHome::OnClose() {
  UIWindowBase::OnClose();
  Unsubscribe();
}

void PanelHome::OnDestroy() {
  // Covers a window destroyed without being closed first. After OnClose the subscribed_ flag makes
  // this call do nothing.
  Unsubscribe();
  if (revealHook_)
    if (eng::Engine* engine = GetScene()->GetEngine())
      engine->AnimationHooks().Remove(std::exchange(revealHook_, 0));
}

// Hides the window by alpha while PanelLaunch is up. A nonzero revealHook_ means the cover is
// already in place, so opening again during the launch adds no second hook.
void PanelHome::CoverWhileLaunching() {
  auto* group = GetComponent<eng::CanvasGroup>();
  eng::Engine* engine = GetScene() ? GetScene()->GetEngine() : nullptr;
  if (!group || !engine || revealHook_ || !UIManager::GetUI("PanelLaunch")) return;
  group->SetAlpha(0);
  group->SetPrepareWhileHidden(true);  // its art is made while the launch bar runs
  // After the routines (the launch bar closes its window there), before drawing.
  eng::Weak<PanelHome> self = this;
  // The engine keeps this callback, so it holds only a weak reference and does nothing once the
  // window is gone.
  revealHook_ = engine->AnimationHooks().Add([self] {
    if (PanelHome* home = self.Get()) home->RevealAfterLaunch();
  });
}

// Called through the animation hook until the launch window has gone, then shows the window and
// removes that hook. Zeroing revealHook_ keeps OnDestroy from removing it a second time.
void PanelHome::RevealAfterLaunch() {
  if (UIManager::GetUI("PanelLaunch")) return;
  if (auto* group = GetComponent<eng::CanvasGroup>()) {
    group->SetAlpha(1);
    group->SetPrepareWhileHidden(false);
  }
  if (eng::Engine* engine = GetScene()->GetEngine())
    engine->AnimationHooks().Remove(std::exchange(revealHook_, 0));
}

void PanelHome::Subscribe() {
  // The callbacks capture this. The flag keeps one set per window, so a balance change is not
  // handled twice and Unsubscribe has exactly one set to take off.
  if (subscribed_) return;
  subscribed_ = true;
  PlayerInfo& player = PlayerInfo::Inst();
  coinAction_ = player.CoinAction.Add([this](Currency c, int64_t balance) { ShowBalance(c, balance); });
  addCurrencyAction_ =
      player.AddCurrencyAction.Add([this](int64_t amount, Currency c) { ShowGain(amount, c); });
  if (RoomMgr::Inst) roomChange_ = RoomMgr::Inst->m_RoomChange.Add([this](Room r) { OnRoomChange(r); });
  seedAction_ = player.ResidueSeedTimeAction.Add([this](int) { ShowBackyardButton(); });
}

void PanelHome::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  PlayerInfo& player = PlayerInfo::Inst();
  player.CoinAction.Remove(coinAction_);
  player.AddCurrencyAction.Remove(addCurrencyAction_);
  player.ResidueSeedTimeAction.Remove(seedAction_);
  if (RoomMgr::Inst) RoomMgr::Inst->m_RoomChange.Remove(roomChange_);
}

// ---- buttons ----------------------------------------------------------------------------

void PanelHome::WireButtons() {
  // OpenPanel can return null, so the follow-up hook runs only when there is a window to hand it.
  AddOnClickListener("Renovation", [this] {
    if (UIWindowBase* w = OpenPanel("PanelRenovation", "开启装饰界面"))
      if (Hooks().renovationOpened) Hooks().renovationOpened(w);
  });
  AddOnClickListener("Shop", [this] { OpenPanel("PanelShop", "开启菜品商店界面"); });
  AddOnClickListener("Setting", [this] { OpenPanel("PanelSetting"); });
  AddOnClickListener("Award", [this] { OpenPanel("PanelOnLine", "点击在线奖励icon"); });
  AddOnClickListener("Task", [this] {
    // Three cases: with no task hook the panel opens anyway, with a hook but no current task a tip
    // is shown, and with a current task the panel opens.
    if (!Hooks().hasCurrentTask) {
      OpenPanel("PanelTask", "点击任务icon");
    } else if (!Hooks().hasCurrentTask()) {
      ShowTip("rw_wc");
    } else {
      OpenPanel("PanelTask", "点击任务icon");
    }
  });
  AddOnClickListener("Level", [this] { OpenPanel("PanelRestaurant", "点击店铺等级"); });
  AddOnClickListener("Staff", [this] { OpenPanel("PanelStaff", "开启员工界面"); });
  AddOnClickListener("Menu", [this] { OpenPanel("PanelMenu", "开启菜品界面"); });
  AddOnClickListener("Mall", [this] { Btn_AddCurrency(); });
  AddOnClickListener("coinAdd", [this] { Btn_AddCurrency(); });
  AddOnClickListener("moneyAdd", [this] { Btn_AddCurrency(); });
  AddOnClickListener("SignIn", [this] { OpenPanel("PanelSignIn"); });
  AddOnClickListener("checker", [this] {
    // The hook is read at the tap, not when the buttons are wired, so an entry filled in later
    // still works.
    FocusVisitor(Hooks().checkerX);
    // While the tutorial guides the player, the other windows are closed so that only this one and
    // the guide remain.
    if (Hooks().guideRunning && Hooks().guideRunning())
      UIManager::CloseAllUIWindowExcept(true, {ClassName, "PanelGuide"});
  });
  AddOnClickListener("caishen", [this] {
    FocusVisitor(Hooks().caishenX);
    if (Hooks().caishenClick) Hooks().caishenClick();
  });
  for (const char* toBackyard : {"seed", "thief", "houyuan"})
    AddOnClickListener(toBackyard, [this] { GoToRoom(Room::Backyard); });
  AddOnClickListener("datang", [this] { GoToRoom(Room::HouseIn); });
  AddOnClickListener("chufang", [this] { GoToRoom(Room::kitchen); });
  AddOnClickListener("menkou", [this] { GoToRoom(Room::OutDoor); });
  AddOnClickListener("Vip", [this] { OpenPanel("PanelPrivilege"); });
  // An idle boost badge offers its boost for a video; a running one shows the privilege.
  for (const char* boost : {"Coinup", "Speed"})
    AddOnClickListener(boost, [this, boost] {
      // boost points at a string literal, so the pointer captured by the listener stays valid
      // after the loop.
      GainItem* item = (std::string(boost) == "Coinup" ? coinGainItem : speedGainItem).Get();
      if (item && !item->IsGaining()) {
        if (UIWindowBase* w = OpenPanel("PanelGain"))
          if (Hooks().gainOpened) Hooks().gainOpened(w, item);
        return;
      }
      OpenPanel("PanelPrivilege");
    });
  AddOnClickListener("Quota", [this] { OpenPanel("PanelQuota"); });
  AddOnClickListener("Achievement", [this] {
    if (!DataManager::HasModle<Restaurant>() || !DataManager::GetModle<Restaurant>().IsChallengeOpen())
      ShowTip("dpdjts1");
    else
      OpenPanel("PanelAchievement");
  });
  AddOnClickListener("Select", [this] { ToggleSelect(); });
  AddOnClickListener("SelectButton", [this] { ToggleSelect(); });
  AddOnClickListener("Rope", [this] { Btn_Rope(); });
  for (const char* game : {"Game1", "Game2"})
    AddOnClickListener(game, [this] {
      if (Hooks().openUrl)
        Hooks().openUrl(portalUrl);
      else
        eng::Log::Info("PanelHome: the mini-game portal opens in the browser: " + portalUrl);
    });
  AddOnClickListener("Farm", [this] { LoadSideGame("PlayScene"); });
  AddOnClickListener("Customer", [this] { Btn_Customer(); });
}

// Opens a panel by name, or logs and returns null when ResPath has no entry for it. The analytics
// event goes out only if the window really opened and the button passed a key.
UIWindowBase* PanelHome::OpenPanel(const std::string& name, const std::string& analyticsKey) {
  if (!ResPath::Entries().count(name)) {
    eng::Log::Info("PanelHome: " + name + " is not in the game yet");
    return nullptr;
  }
  UIWindowBase* w = UIManager::OpenUIWindow(name);
  if (w && !analyticsKey.empty())
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel, {{analyticsKey, std::string("icon")}});
  return w;
}

void PanelHome::Btn_AddCurrency() { OpenPanel("PanelGetCoin", "点击货币商店"); }

void PanelHome::ShowTip(const std::string& key) { Tips::ShowTips(LanguageManager::GetText(key)); }

void PanelHome::GoToRoom(Room room) {
  if (RoomMgr::Inst) RoomMgr::Inst->OpenRoom(room);
}

void PanelHome::FocusVisitor(const std::function<float()>& x) {
  // The room has to be opened first, because SetCurRoomPos acts on the current one. The sign is
  // flipped since the strip moves against the visitor: one at x 300 is reached by moving the room
  // to -300.
  GoToRoom(Room::HouseIn);
  if (x && RoomMgr::Inst) RoomMgr::Inst->SetCurRoomPos(-x(), 0.2f);
}

void PanelHome::ShowSideGameButtons() {
  const bool loader = static_cast<bool>(Hooks().loadSceneAdditive);
  // More than three scenes is the same condition as n being at least 1 in Btn_Rope, so the Rope
  // button shows only when it has a scene to load. Change both together.
  const size_t scenes = Hooks().buildScenes ? Hooks().buildScenes().size() : 0;
  auto show = [this](const char* name, bool on) {
    if (eng::Node* n = GetObject(name)) n->SetActive(on);
  };
  show("Farm", loader);
  show("Rope", loader && scenes > 3);
  show("Game1", !portalUrl.empty());
  show("Game2", !portalUrl.empty());
}

void PanelHome::Btn_Rope() {
  const std::vector<std::string> scenes =
      Hooks().buildScenes ? Hooks().buildScenes() : std::vector<std::string>{};
  // Side games sit at indexes 1 to n. With six scenes n is 3, so a stored level of 2 loads
  // scenes[2], while a level of 5 is past the end and gets a random pick. With three scenes or
  // fewer there is nothing to load.
  const int n = static_cast<int>(scenes.size()) - 3;
  if (n < 1) {
    eng::Log::Info("PanelHome: no side-game scene is in the game yet");
    return;
  }
  int level = eng::Prefs::GetInt("levelnumber", 1);
  // A stored number below the first side game would load the game scene itself.
  if (level < 1) level = 1;
  const int index = level > n ? (n > 1 ? eng::Random::Inst().Range(1, n) : 1) : level;
  LoadSideGame(scenes[static_cast<size_t>(index)]);
}

void PanelHome::LoadSideGame(const std::string& sceneName) {
  // Hiding the UI root with nothing to show instead would leave the player stranded.
  if (!Hooks().loadSceneAdditive) {
    eng::Log::Info("PanelHome: the scene " + sceneName + " is not in the game yet");
    return;
  }
  // Must stay after the hook check above, because the whole UI disappears here.
  if (eng::Node* root = UIManager::UIManagerGo()) root->SetActive(false);
  Hooks().loadSceneAdditive(sceneName);
}

// ---- balances and gains -----------------------------------------------------------------

void PanelHome::ShowBalance(Currency currency, int64_t balance) {
  const char* name = currency == Currency::Coin ? "coinText" : "moneyText";
  if (eng::Text* t = GetText(name)) t->SetText(DataTool::FormatCurrency(balance, 2));
}

// Shows "+amount" beside a balance for kGainShowSeconds. Coin and money have separate labels and
// hide timers, so a gain in one does not cut the other short.
void PanelHome::ShowGain(int64_t amount, Currency currency) {
  const bool coin = currency == Currency::Coin;
  eng::Node* node = GetObject(coin ? "coinGain" : "moneyGain");
  if (eng::Text* t = GetText(coin ? "coinGain" : "moneyGain")) {
    t->SetText("+" + DataTool::FormatCurrency(amount, 2));
    // The colour follows the coin boost for both currencies, not just for coins.
    t->SetColor(PlayerInfo::Inst().GainCoinTime() > 0 ? kGainBoosted : kGainPlain);
  }
  node->SetActive(true);
  eng::RoutineHandle& hide = gainHide_[coin ? 0 : 1];
  // A new gain while the label is still up restarts its time; otherwise the earlier timer would
  // hide the new amount too soon.
  if (hide) CancelInvoke(std::exchange(hide, {}));
  hide = Invoke(
      [this, coin] {
        // This timer has fired, so its handle is cleared and the next gain does not try to cancel
        // it.
        gainHide_[coin ? 0 : 1] = {};
        SetActive(GetObject(coin ? "coinGain" : "moneyGain"), false);
      },
      kGainShowSeconds);
}

// ---- area selector ----------------------------------------------------------------------

void PanelHome::ToggleSelect() {
  m_IsOpenSelect = !m_IsOpenSelect;
  LayoutSelect();
}

// Redraws the selector from m_IsOpenSelect and m_SelectStr alone, so callers set those two first
// and then call this.
void PanelHome::LayoutSelect() {
  eng::Node* frame = GetObject("Select");
  const eng::Vec2 size = frame->SizeDelta();
  frame->SetSizeDelta({m_IsOpenSelect ? kSelectOpenWidth : kSelectClosedWidth, size.y});
  eng::Node* arrow = GetObject("SelectButton");
  eng::Vec3 s = arrow->LocalScale();
  // Only the sign is chosen here. Taking the absolute value first keeps the arrow's size and stops
  // repeated calls from flipping it back and forth.
  s.x = (m_IsOpenSelect ? -1.0f : 1.0f) * std::fabs(s.x);
  arrow->SetLocalScale(s);
  // The open list leaves out the current area, which the label and icon already show. Entries are
  // matched by node name, so those names must equal the strings in kAreaNames.
  for (const eng::NodeRef& ref : scene)
    if (eng::Node* entry = ref.Get()) entry->SetActive(m_IsOpenSelect && entry->Name() != m_SelectStr);
  if (eng::Text* label = GetText("SelectText")) label->SetText(LanguageManager::GetText("m_" + m_SelectStr));
  if (eng::Image* icon = GetImage("SelectIcon")) icon->SetSprite(m_SelectStr);
}

void PanelHome::OnRoomChange(Room room) {
  // A room outside 0 to 3 has no area name, so the selector keeps showing the last area.
  if (static_cast<int>(room) < 0 || static_cast<int>(room) > 3) return;
  m_SelectStr = AreaName(room);
  m_IsOpenSelect = false;
  LayoutSelect();
}

// ---- side buttons -----------------------------------------------------------------------

namespace {
const char* RoomBtnName(PanelHome::RoomBtn b) {
  switch (b) {
    case PanelHome::RoomBtn::thief:
      return "thief";
    case PanelHome::RoomBtn::caishen:
      return "caishen";
    case PanelHome::RoomBtn::checker:
      return "checker";
    case PanelHome::RoomBtn::seed:
      return "seed";
  }
  return "";
}
}  // namespace

void PanelHome::ShowButton(RoomBtn btn) {
  eng::Node* b = GetObject(RoomBtnName(btn));
  b->SetActive(true);
  // Sibling order is the layout order: as last child, the newest button gets the place nearest the
  // edge.
  b->SetAsLastSibling();
  LayoutSideButtons();
}

void PanelHome::CloseButton(RoomBtn btn) {
  SetActive(GetObject(RoomBtnName(btn)), false);
  LayoutSideButtons();
}

void PanelHome::LayoutSideButtons() {
  // The visitors' buttons line up leftwards from the right end of the top band, after the
  // special-customer bell when it shows; the newest sits nearest the edge.
  eng::Node* row = GetObject("RoomBtns");
  eng::Node* customer = GetObject("Customer");
  const float step = 116.0f;
  float x = customer && customer->ActiveSelf() ? -step : 0.0f;
  // Walks from the last child to the first and skips hidden ones. With the bell showing, two
  // active buttons land at -116 and -232; without it, at 0 and -116.
  for (size_t i = row->ChildCount(); i-- > 0;) {
    eng::Node* b = row->Child(i);
    if (!b->ActiveSelf()) continue;
    b->SetAnchoredPosition({x, 0});
    x -= step;
  }
}

void PanelHome::ShowBackyardButton() {
  // Full sowing charges call the player to the farm, once the farm is open (level 2).
  const bool open = DataManager::HasModle<Restaurant>() && DataManager::GetModle<Restaurant>().Level() > 0;
  const bool show = open && PlayerInfo::Inst().ResidueSeedTime() >= kSeedButtonCharges;
  eng::Node* seed = GetObject("seed");
  // Leaves early when nothing changes, as this runs on each seed-time event. Calling ShowButton
  // again would move the button to the newest place and reorder the row.
  if (seed->ActiveSelf() == show) return;
  if (show)
    ShowButton(RoomBtn::seed);
  else
    CloseButton(RoomBtn::seed);
}

void PanelHome::UpdateCaishen() {
  // The count is for the next collection, hence the +1: after 4 collections the label shows the
  // reward for the 5th.
  if (eng::Text* t = caishenCount.Get())
    t->SetText("x" +
               std::to_string(CaishenReward(PlayerInfo::Inst().CaishenCollectTimes() + 1, LevelNumber())));
}

void PanelHome::UpdateQuota() {
  const int bought = Hooks().quotaBuyTimes ? Hooks().quotaBuyTimes() : 0;
  SetActive(GetObject("Quota"), bought <= 0);
}

// ---- online gift ------------------------------------------------------------------------

void PanelHome::UpdateAward() {
  // Picks up a gift model that was installed after the window opened.
  if (!onlineAward && Hooks().onlineAward) onlineAward = Hooks().onlineAward();
  // Either sign is enough: the controller reports the guide complete, or the guide's step index
  // has reached 39.
  const bool guideDone = (ScriptMain::Inst && ScriptMain::Inst->IsGuideComplete()) ||
                         (Hooks().guideIndex && Hooks().guideIndex() >= 39);
  const bool show = onlineAward && guideDone && !onlineAward->IsGetAll();
  SetActive(GetObject("Award"), show);
  if (!show) return;
  // -1 means today's chain has not started, so showing the button starts it at the first gift.
  if (onlineAward->Award() == -1) onlineAward->SetAward(0);
  UpdateAwardTime();
}

// Switches between the countdown and the ready look. Update calls this only while AwardTime is
// visible, so the polling ends by itself once a gift is ready and that node is hidden.
void PanelHome::UpdateAwardTime() {
  if (!onlineAward) return;
  const bool ready = onlineAward->GetAwardTimeSpan().Ticks() <= 0;
  SetActive(GetObject("AwardTime"), !ready);
  SetActive(GetObject("AwardGet"), ready);
  SetActive(GetObject("AwardRed"), ready);
  if (eng::Animator* a = GetObject("Award")->GetComponent<eng::Animator>()) {
    // Stopping the wiggle puts the icon back to its rest pose (rotation 0).
    a->SetBool("ready", ready);
  }
}

// Shows the gift for the tutorial without the checks in UpdateAward. The target time is set to
// now, so no wait is left and the first gift appears ready.
void PanelHome::ShowGuideAward() {
  if (!onlineAward && Hooks().onlineAward) onlineAward = Hooks().onlineAward();
  if (!onlineAward) return;
  onlineAward->SetAward(0);
  onlineAward->SetTargetAwardTime(eng::DateTime::Now());
  UpdateAwardTime();
  SetActive(GetObject("Award"), true);
}

// ---- achievement entry and tomorrow's sign-in -------------------------------------------

void PanelHome::InitAchievement() {
  // The sign of the time span does not matter, only its size. 10080 minutes are seven days, after
  // which the entry is hidden.
  const double minutes = std::fabs(PlayerInfo::Inst().GetAchievementTime().TotalMinutes());
  SetActive(GetObject("Achievement"), minutes < 10080.0);
}

// Turns a reward kind into an icon and a text, testing for a currency, then clothing, then staff.
// A kind that matches none gives an empty look, which InitSignInfo takes as nothing to show.
PanelHome::SignInLook PanelHome::LookOfSignIn(const std::string& type, int num) {
  size_t characters = 0;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). A two-character
  // Chinese word takes six bytes but counts as 2, and kinds that short are treated as currencies.
  for (unsigned char c : type)
    if ((c & 0xC0) != 0x80) ++characters;
  if (characters <= 2)
    return {DataTool::StringToCurrency(type) == Currency::Money ? "money1" : "coin",
            "x" + DataTool::FormatCurrency(num, 2)};
  const bool hasStaff = DataManager::HasModle<Staff>();
  // rfind from position 0 is a prefix test. A cloth reward shows its own icon with the name of the
  // staff member it belongs to; if no owner is found, the text stays empty.
  if (type.rfind("cloth", 0) == 0) {
    SignInLook look;
    if (DataManager::HasModle<Cloth>())
      if (const ClothHindle* cloth = DataManager::GetModle<Cloth>().data.Find(type)) {
        look.icon = cloth->data.icon;
        if (hasStaff)
          if (const StaffHindle* owner = DataManager::GetModle<Staff>().data.Find(cloth->data.staffId))
            look.text = owner->data.name;
      }
    return look;
  }
  if (hasStaff)
    if (const StaffHindle* staff = DataManager::GetModle<Staff>().data.Find(type))
      return {staff->data.icon, staff->data.name};
  return {};
}

void PanelHome::InitSignInfo() {
  eng::Image* icon = signIcon.Get();
  eng::Text* count = signCount.Get();
  if (!icon || !count) return;
  std::optional<HomeHooks::SignInRow> row;
  if (Hooks().tomorrowSignIn) {
    row = Hooks().tomorrowSignIn();
  } else if (ScriptMain::Inst) {
    // Reading the table may throw. The failure is logged and row stays empty, so the rest of the
    // opening goes on without a new preview.
    try {
      const LocalSignIn table = LoadLocal<LocalSignIn>();
      const int id = ScriptMain::Inst->GetTomorrowSignInInfo();
      // The loop does not stop at a match, so if an id occurs twice the later row wins.
      for (const SignInData& r : table.data)
        if (r.id == id) row = HomeHooks::SignInRow{r.type, r.num};
    } catch (const std::exception& e) {
      eng::Log::Warning(std::string("PanelHome: no sign-in preview: ") + e.what());
    }
  }
  if (!row) return;
  const SignInLook look = LookOfSignIn(row->type, row->num);
  // With no icon, both widgets keep what they showed before; icon and text change together or not
  // at all.
  if (look.icon.empty()) return;
  icon->SetSprite(look.icon);
  icon->SetNativeSize();
  count->SetText(look.text);
}

// ---- boosts and privilege ---------------------------------------------------------------

void PanelHome::InitGainTime() {
  PlayerInfo& player = PlayerInfo::Inst();
  // Stored seconds above zero mean a boost was still running, so its badge goes on from there.
  if (player.GainCoinTime() > 0)
    if (GainItem* g = coinGainItem.Get()) g->GainState(true);
  if (player.GainSpeedTime() > 0)
    if (GainItem* g = speedGainItem.Get()) g->GainState(false);
}

// Zero means no privilege is running, whether the type is not 1, the time is used up, or the
// elapsed time is negative, as after the clock was set back.
eng::TimeSpan PanelHome::PrivilegeLeft() {
  PlayerInfo& player = PlayerInfo::Inst();
  if (player.VipPrivilegeType() != 1) return {};
  const eng::TimeSpan elapsed = player.PrivilegeTimeUpdate();
  const eng::TimeSpan whole = eng::TimeSpan::FromMinutes(kPrivilegeMinutes);
  if (elapsed < eng::TimeSpan() || elapsed >= whole) return {};
  return whole - elapsed;
}

// Resets the label, the bottom bar and the timer first, so the method can be called again whenever
// the privilege changes.
void PanelHome::InitPrivilege() {
  if (eng::Text* label = GetText("VipLabel")) label->SetText("VIP");
  if (eng::Node* b = bottom.Get()) b->SetAnchoredPosition(m_BottomPos);
  if (privilege_) CancelInvoke(std::exchange(privilege_, {}));
  if (PlayerInfo::Inst().VipPrivilegeType() != 1) return;
  if (PrivilegeLeft() > eng::TimeSpan()) {
    if (eng::Node* b = bottom.Get()) b->SetAnchoredPosition({0, 0});
    privilege_ = InvokeRepeating([this] { PrivilegeStep(); }, kPrivilegeStep, kPrivilegeStep);
  }
  PrivilegeStep();  // the countdown shows from now; one found over (also while closed) ends now
}

// Either writes the time left or ends the privilege: the type goes back to 0, the label and bar
// are restored, the banner returns and the timer stops. InitPrivilege also calls it directly, when
// the timer may not be running.
void PanelHome::PrivilegeStep() {
  const eng::TimeSpan left = PrivilegeLeft();
  if (left > eng::TimeSpan()) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d", left.Minutes(), left.Seconds());
    if (eng::Text* label = GetText("VipLabel")) label->SetText(buf);
    return;
  }
  PlayerInfo::Inst().SetVipPrivilegeType(0);
  if (eng::Text* label = GetText("VipLabel")) label->SetText("VIP");
  if (eng::Node* b = bottom.Get()) b->SetAnchoredPosition(m_BottomPos);
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(true);
  if (privilege_) CancelInvoke(std::exchange(privilege_, {}));
}

// ---- special customers ------------------------------------------------------------------

void PanelHome::InitCustomer() {
  SetActive(GetObject("Customer"), false);
  // A visit with saved time left is resumed; otherwise the wait for the next visitor starts from
  // its full length.
  SetCustomerState(PlayerInfo::Inst().CustomerTime() > 0 ? CustomerState::Running : CustomerState::Cooling);
}

// Silences the bell and stops the tick but leaves m_CustomerState as it is, so it can be used both
// between states and when the player answers the bell.
void PanelHome::StopCustomer() {
  PlaySound::StopBGM("bell");
  if (customerTick_) CancelInvoke(std::exchange(customerTick_, {}));
  customerWaitLevel_ = false;
}

// Enters a state: sets its nodes and seconds, then starts a fresh tick. Cooling lasts 180 ticks,
// Showing 60, and Running whatever PlayerInfo has stored.
void PanelHome::SetCustomerState(CustomerState state) {
  // Comes first so that the old state's bell and tick end before the new ones start; two ticks
  // would count the time down twice as fast.
  StopCustomer();
  m_CustomerState = state;
  eng::Node* customer = GetObject("Customer");
  eng::Node* bell = GetObject("CustomerBell");
  eng::Node* timer = GetObject("CustomerTimer");
  if (eng::Image* icon = GetImage("CustomerIcon")) icon->SetSprite("headicon_101");
  switch (state) {
    case CustomerState::Cooling:
      customer->SetActive(false);
      m_CustomerTimer = 180;
      break;
    case CustomerState::Showing:
      PlaySound::Play(0, "bell", true, 1);
      customer->SetActive(true);
      bell->SetActive(true);
      timer->SetActive(false);
      m_CustomerTimer = 60;
      break;
    case CustomerState::Running:
      customer->SetActive(true);
      bell->SetActive(false);
      timer->SetActive(true);
      if (eng::Image* icon = GetImage("CustomerIcon")) icon->SetSprite("headicon_102");
      m_CustomerTimer = PlayerInfo::Inst().CustomerTime();
      if (eng::Text* t = GetText("CustomerTimer")) t->SetText(MinutesSeconds(m_CustomerTimer));
      break;
  }
  customerTick_ = InvokeRepeating([this] { CustomerTick(); }, 1.0, 1.0);
  // The bell takes the rightmost place when it shows, so the row has to move each time its
  // visibility may have changed.
  LayoutSideButtons();
}

void PanelHome::CustomerTick() {
  if (m_CustomerTimer > 0) {
    --m_CustomerTimer;
    if (m_CustomerState == CustomerState::Running) {
      // Stored on each tick, so InitCustomer can resume the visit with the seconds that are left.
      PlayerInfo::Inst().SetCustomerTime(m_CustomerTimer);
      if (eng::Text* t = GetText("CustomerTimer")) t->SetText(MinutesSeconds(m_CustomerTimer));
    }
    if (m_CustomerTimer > 0) return;
  }
  // The next visitor waits until the restaurant is past level 2.
  customerWaitLevel_ = true;
  // The tick keeps running with the timer at 0, so the level is tested again each second and the
  // change follows once level 3 is reached.
  if (LevelNumber() <= 2) return;
  // Cooling leads to the bell; a bell nobody answered and a finished visit both lead back to
  // Cooling.
  SetCustomerState(m_CustomerState == CustomerState::Cooling ? CustomerState::Showing
                                                             : CustomerState::Cooling);
}

void PanelHome::Btn_Customer() {
  if (m_CustomerState != CustomerState::Showing) return;
  // Stops the countdown while the player decides. The state remains Showing and time stands still
  // until SetCustomerState is called again.
  StopCustomer();
  // The two kinds of visitor take turns, one change per answered bell.
  m_CustomersType = m_CustomersType == CustomersType::Solitic ? CustomersType::Grab : CustomersType::Solitic;
  if (UIWindowBase* w = OpenPanel("PanelCustomers"))
    if (Hooks().customersOpened) Hooks().customersOpened(w, m_CustomersType);
}

// ---- chef figure ------------------------------------------------------------------------

void PanelHome::AddChef(eng::Node* go) {
  // The reference is replaced even by null, and UpdateChef does nothing while there is no figure.
  chefObj = go;
  if (!go) return;
  if (eng::Node* t = go->FindDeep("time")) chefTimeText = t->GetComponent<eng::Text>();
  if (auto* b = go->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Chef(); });
}

void PanelHome::Btn_Chef() {
  OpenPanel("PanelPluck");
  // Holds the chef's five-minute limit in UpdateChef until OnChefEnd clears the flag.
  hasClickChef = true;
}

void PanelHome::OnChefEnd() {
  SetActive(chefObj.Get(), false);
  // However it went (time up, the game finished or its window closed), a full round follows.
  chefTimer = 0;
  hasClickChef = false;
  if (Hooks().kitchenTipUpdate)
    Hooks().kitchenTipUpdate();
  else if (RoomMgr::Inst)
    if (BaseRoom* k = RoomMgr::Inst->GetRoom(Room::kitchen)) k->OnTipUpdate();
}

// Alternates between two phases told apart by whether the figure is active: hidden, it adds up
// frame time until chefRound is reached; visible, it counts down to closeChefTime.
void PanelHome::UpdateChef(float dt) {
  eng::Node* chef = chefObj.Get();
  if (!chef) return;
  if (chef->ActiveSelf()) {
    // Once tapped, the chef no longer leaves by the clock; OnChefEnd has to be called to send it
    // away.
    if (hasClickChef) return;
    const double left = (closeChefTime - eng::DateTime::Now()).TotalSeconds();
    if (eng::Text* t = chefTimeText.Get()) t->SetText(MinutesSeconds(left));
    if (left <= 0) OnChefEnd();
    return;
  }
  chefTimer += dt;
  if (chefTimer < chefRound) return;
  chefTimer = 0;
  chef->SetActive(true);
  hasClickChef = false;
  // An end time on the clock rather than a frame sum, so the five minutes also pass while Update
  // is not running.
  closeChefTime = eng::DateTime::Now().AddMinutes(5);
  if (Hooks().kitchenTipUpdate)
    Hooks().kitchenTipUpdate();
  else if (RoomMgr::Inst)
    if (BaseRoom* k = RoomMgr::Inst->GetRoom(Room::kitchen)) k->OnTipUpdate();
}

// ---- interstitial notice ----------------------------------------------------------------

void PanelHome::HideAdmob() { SetActive(GetObject("Admob"), false); }

// Tried once per interval. The notice goes up only when an ad is ready, so the player is not
// warned of one that cannot be shown.
void PanelHome::ShowAdmob() {
  MobileAdManager* ads = MobileAdManager::Instance;
  if (!ads || !ads->IsInterstitialAdAvailable()) {
    HideAdmob();
    return;
  }
  // With the window not on screen this turn is skipped, and the repeating timer tries again at the
  // next interval.
  if (!GetNode()->ActiveInHierarchy()) return;
  SetActive(GetObject("Admob"), true);
  // A notice still waiting is stopped first, so two of them cannot each ask for an ad.
  if (admobNotice_) StopRoutine(admobNotice_);
  admobNotice_ = StartRoutine(AdmobNotice());
}

eng::Routine PanelHome::AdmobNotice() {
  // Gives the player two seconds of warning. The manager is looked up again afterwards, since it
  // may have changed during the wait.
  co_await eng::Wait(2.0);
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowInterstitialAd([this] { HideAdmob(); });
}

// ---- per frame --------------------------------------------------------------------------

void PanelHome::Update() {
  // This switch pauses the gift display, the shop check and the chef's waiting time together.
  if (!ScriptMain::isUpdate) return;
  eng::Engine* engine = eng::Engine::Current();
  const float dt = engine ? static_cast<float>(engine->DeltaTime()) : 0.0f;

  eng::Node* awardTime = GetObject("AwardTime");
  if (onlineAward && awardTime->ActiveInHierarchy()) {
    if (eng::Text* t = GetText("AwardTime"))
      t->SetText(MinutesSeconds(onlineAward->GetAwardTimeSpan().TotalSeconds()));
    UpdateAwardTime();
  }

  PlayerInfo& player = PlayerInfo::Inst();
  // The flag makes this fire once: after five minutes it is set and the hook called, and nothing
  // more happens until the flag is cleared.
  if (!player.IsShowRed() && (eng::DateTime::Now() - player.ShopUpdateTime()).TotalMinutes() >= 5.0) {
    player.SetIsShowRed(true);
    if (Hooks().shopRedPoint) Hooks().shopRedPoint();
  }

  UpdateChef(dt);
}
