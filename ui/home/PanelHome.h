#pragma once
// The window that stays open over the restaurant for the whole game: both balances and
// their gains, the star badge, the area selector, the entry buttons to every other screen,
// the visitors' side buttons, the online gift countdown, the special-customer bell, the
// advertising privilege countdown, the chef figure's timer and the embedded task bar.
// Opened once by the controller at start-up and never closed in play; other parts reach
// it with UIManager::GetUI<PanelHome>().
//
// Template component "PanelHome": the window properties (see UIRegistry.h), plus
//   "restaurantLevel", "panelTask", "bottom", "signIcon", "signCount", "caishenCount",
//   "speedGainItem", "coinGainItem" (nodes), "scene" (the selector's four entries) and
//   "portalUrl" (the mini-game portal's address). Every other widget is found by child
//   name in objsList (see the template).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/base/DateTime.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"
#include "ui/home/CustomerState.h"
#include "ui/home/HomeHooks.h"

class GainItem;
class OnlineAwardView;
class RestaurantLevel;
namespace eng {
class Image;
class Text;
}  // namespace eng

class PanelHome : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelHome";
  // Side buttons; each member's name is also its child button's name.
  enum class RoomBtn { thief = 0, caishen = 1, checker = 2, seed = 3 };

  static constexpr const char* m_AchievementTimeIndex = "Home_Achievement_Time_Index";
  static constexpr float kSelectOpenWidth = 535.0f;
  static constexpr float kSelectClosedWidth = 190.0f;
  static constexpr double kGainShowSeconds = 3.0;
  static constexpr double kAdmobInterval = 900.0;
  static constexpr double kPrivilegeStep = 0.5;
  static constexpr double kPrivilegeMinutes = 30.0;
  static constexpr int kSeedButtonCharges = 20;
  static constexpr float kChefRound = 600.0f;

  static HomeHooks& Hooks();
  static void ResetForTests();
  // The selector's name of an area ("menkou", "datang", "chufang", "houyuan"); "" for None.
  static const char* AreaName(Room room);
  // The god of wealth's reward for a count n of collections at level number L.
  static int CaishenReward(int n, int levelNumber);
  // How the sign-in button shows a reward: a kind of at most two characters is a currency
  // ("money1" or "coin", "x" + amount), "cloth..." an outfit (its icon, its staff member's
  // name), anything else a staff id (icon and name).
  struct SignInLook {
    std::string icon;
    std::string text;
  };
  static SignInLook LookOfSignIn(const std::string& type, int num);

  // ---- set in the template ----
  eng::Weak<RestaurantLevel> restaurantLevel;
  eng::NodeRef panelTask;
  eng::NodeRef bottom;
  eng::Weak<eng::Image> signIcon;
  eng::Weak<eng::Text> signCount;
  eng::Weak<eng::Text> caishenCount;
  eng::Weak<GainItem> speedGainItem;
  eng::Weak<GainItem> coinGainItem;
  std::vector<eng::NodeRef> scene;  // the selector's entries, one per area
  std::string portalUrl;  // a setting; empty until the studio has a portal

  // The side games and the portal live outside this program: their buttons show only while
  // there is something to open (a scene loader, side-game scenes, a portal address).
  void ShowSideGameButtons();

  // ---- runtime ----
  OnlineAwardView* onlineAward = nullptr;
  float chefTimer = 0.0f;
  float chefRound = kChefRound;
  eng::DateTime closeChefTime;
  bool hasClickChef = false;
  eng::Weak<eng::Text> chefTimeText;
  eng::NodeRef chefObj;
  std::string m_SelectStr = "datang";
  bool m_IsOpenSelect = false;
  eng::Vec2 m_BottomPos{};
  CustomerState m_CustomerState = CustomerState::Cooling;
  CustomersType m_CustomersType = CustomersType::Grab;
  bool m_IsStopContinue = false;
  int m_CustomerTimer = 0;  // seconds left of the icon's countdown

  // ---- window life ----
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // ---- operations other parts call ----
  void ShowButton(RoomBtn btn);
  void CloseButton(RoomBtn btn);
  void ShowBackyardButton();
  void UpdateCaishen();
  void UpdateAward();
  void UpdateAwardTime();
  void ShowGuideAward();
  void UpdateQuota();
  // Tomorrow's sign-in reward on the sign-in button (again after a sign-in).
  void InitSignInfo();
  void InitGainTime();
  void InitPrivilege();
  // Time left of the advertising privilege: zero while none runs, once its 30 minutes
  // have passed, and when the clock reads earlier than its start (a clock set back ends it).
  static eng::TimeSpan PrivilegeLeft();
  void SetCustomerState(CustomerState state);
  void AddChef(eng::Node* go);
  void OnChefEnd();
  void HideAdmob();
  void ShowAdmob();

  // ---- the area selector ----
  void ToggleSelect();
  void LayoutSelect();

  // ---- button actions ----
  void Btn_AddCurrency();
  void Btn_Customer();
  void Btn_Chef();
  // The privilege countdown's step (every 0.5 s while it runs).
  void PrivilegeStep();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // While the launch window covers the screen the home screen is not drawn (its first frame
  // then costs only what shows); it appears in the frame the launch window goes.
  void CoverWhileLaunching();
  void RevealAfterLaunch();
  void WireButtons();
  void Subscribe();
  void Unsubscribe();
  void ShowBalance(Currency currency, int64_t balance);
  void ShowGain(int64_t amount, Currency currency);
  void OnRoomChange(Room room);
  void InitAchievement();
  void InitCustomer();
  void CustomerTick();
  void StopCustomer();
  void UpdateChef(float dt);
  void LayoutSideButtons();
  // Opens a window by class name (with the analytics key of its button, if any); a window
  // that is not in the game yet is logged once per tap and nothing happens.
  UIWindowBase* OpenPanel(const std::string& name, const std::string& analyticsKey = "");
  void GoToRoom(Room room);
  void FocusVisitor(const std::function<float()>& x);
  void LoadSideGame(const std::string& scene);
  void Btn_Rope();
  void ShowTip(const std::string& key);
  eng::Routine AdmobNotice();

  int coinAction_ = 0, addCurrencyAction_ = 0, roomChange_ = 0, seedAction_ = 0;
  bool subscribed_ = false;
  std::array<eng::RoutineHandle, 2> gainHide_{};
  eng::RoutineHandle privilege_{};
  eng::RoutineHandle admob_{};
  eng::RoutineHandle customerTick_{};
  eng::RoutineHandle admobNotice_{};
  bool customerWaitLevel_ = false;
  uint64_t revealHook_ = 0;
};
