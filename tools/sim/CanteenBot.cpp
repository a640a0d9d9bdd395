#include "tools/sim/CanteenBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/wiring/GameWiring.h"
#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/Dish.h"
#include "data/models/ModelHooks.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/interact/Button.h"
#include "engine/render/Bitmap.h"
#include "engine/store/Prefs.h"
#include "engine/template/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Presentation.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/online/OnlineAward.h"
#include "progress/online/PanelOnLine.h"
#include "progress/packs/PayAward.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/rewards/PanelBill.h"
#include "progress/rewards/PanelOffline.h"
#include "progress/signin/PanelSignIn.h"
#include "progress/signin/PanelSignInGet.h"
#include "progress/signin/SignInItem.h"
#include "progress/tasks/D_Task.h"
#include "progress/tasks/PanelTask.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "sim/stats/SimStats.h"
#include "sim/stats/StoreProfile.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "ui/decoration/DecorationShop.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuideMgr.h"
#include "ui/home/PanelHome.h"
#include "ui/level/PanelRestaurant.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/MenuHooks.h"
#include "ui/menu/PanelDishUnlock.h"
#include "ui/menu/PanelShop.h"
#include "ui/menu/ShopItem.h"
#include "ui/shop/ShopHooks.h"
#include "ui/staff/StaffShop.h"

namespace canteen_sim {

namespace {

constexpr double kBotFrame = 0.04;  // as the headless launcher steps
constexpr double kActEvery = 0.5;   // the bot looks at the screen twice a game second
// The welcome-back is weighed against at least this much play at its level besides videos.
constexpr double kLeastPlayedMinutes = 5;
constexpr double kSettleSeconds = 60;  // after a video, before play counts again
constexpr int kTopStaffLevel = 9;   // StaffHindle::IsMaxLevel
constexpr int kTopDishLevel = 4;    // DishHindle::IsMax

// The game's own start-up wiring; the bot plays as a player who has finished the tutorial tour
// (the launcher's --no-guide). After a reset of the singletons a new start needs it again.
void WireBotGame() {
  WireGame();
  Guide::PassAllAtInit() = true;
}

// A process start of the game, as far as this process can give one: every singleton of the
// last run back to its first state, the store kept (it is the player's save).
void ResetProcess() {
  PlayerInfo::ResetForTests();
  DataManager::ResetForTests();
  ModelHooks::ResetForTests();
  ActorHooks::ResetForTests();
  ResPath::ResetForTests();
  PoolManager::ResetForTests();
  SDK_GA_Manager::ResetForTests();
  ScriptMain::ResetForTests();
  ScriptMain::isUpdate = false;
  RoomMgr::ResetForTests();
  StartScene::ResetForTests();
  ApplicationManager::ResetForTests();
  Timer::ResetForTests();
  UIManager::ResetForTests();
  LanguageManager::ResetForTests();
  RedPointMgr::ResetForTests();
  PanelHome::ResetForTests();
  MenuHooks::ResetForTests();
  ShopHooks::ResetForTests();
  D_Task::ResetHooksForTests();
  GuideMgr::ResetForTests();
  WireBotGame();
}

struct Candidate {
  std::string kind;
  std::string id;
  Currency currency = Currency::Coin;
  int64_t price = 0;
  int order = 0;  // tie-break: staff 0, dish 1, decoration 2
  std::function<bool()> buy;
};

class Bot {
 public:
  Bot(const Options& o, Result& r) : options_(o), result_(r) {}

  void Period(eng::FakeClock& clock) {
    ResetProcess();
    engine_ = std::make_unique<eng::Engine>();
    engine_->AfterFrameHooks().Add([] { eng::Prefs::Tick(); });
    eng::Presentation::UseHeadless(*engine_);
    auto* ads = engine_->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    ads->SetBridge(std::make_unique<DesktopRewardAd>(*ads, options_.ads ? DesktopAdMode::Watch : DesktopAdMode::Fail));
    eng::Template::Instantiate(engine_->GetScene(), "GameScene");
    runner_ = std::make_unique<eng::HeadlessRunner>(*engine_, kBotFrame);
    runner_->FollowClock(&clock);
    runner_->StepUntil([] { return ScriptMain::isUpdate || !ScriptMain::StartFailure().empty(); }, 3000);
    if (!ScriptMain::StartFailure().empty()) throw std::runtime_error(ScriptMain::StartFailure());

    periodStart_ = play_;
    firstStretch_ = true;
    pendingBack_ = -1;
    settleAt_ = -1;
    StartStretch();
    // The welcome-back reward pays the whole minutes away, up to the level's offline hours.
    awayMinutes_ = leftAt_ ? static_cast<int>((eng::DateTime::Now() - *leftAt_).TotalSeconds() / 60) : 0;
    signInLooked_ = false;
    bubbleSeen_.clear();  // a new start: new tables
    nextTap_ = play_;
    if (play_ == 0) {  // the first row: the starting balance, no income yet
      lastEarned_ = PlayerInfo::Inst().Coin();
      Sample();
      nextSample_ = options_.sampleSeconds;
    }
    // The period is play time: the videos watched in it take their share.
    const int perStep = static_cast<int>(std::lround(kActEvery / kBotFrame));
    const double end = periodStart_ + options_.periodSeconds - 1e-6;
    while (play_ < end) {
      runner_->RunSeconds(perStep * kBotFrame);
      play_ += kActEvery;
      Act();
      if (Level() != stretchLevel_) {
        EndStretch();
        StartStretch();
      }
      if (settleAt_ >= 0 && play_ + 1e-9 >= settleAt_) {  // a minute after a video: play counts again
        settleAt_ = -1;
        stretchStart_ = play_;
        stretchEarned_ = Earned();
      }
      if (play_ + 1e-9 >= nextSample_) {
        Sample();
        while (nextSample_ <= play_ + 1e-9) nextSample_ += options_.sampleSeconds;
      }
    }
    // The period's last stretch: the night's welcome-back is weighed against it.
    EndStretch();
    lastStretch_ = {stretchLevel_, stretchMinutes_, stretchCoins_};
    // The player leaves as a phone app goes to the background.
    if (ScriptMain::Inst) ScriptMain::Inst->OnApplicationPause(true);
    eng::Prefs::Checkpoint();
    leftAt_ = eng::DateTime::Now();
    runner_.reset();
    engine_.reset();
  }

  double Play() const { return play_; }
  int64_t EarnedSoFar() const { return Earned(); }

 private:
  std::map<Table*, std::pair<int, double>> bubbleSeen_;  // bubble shown and since when
  std::string before_;  // the restaurant before the purchase under way (Options::states)
  double nextTap_ = 0;

  void Act() {
    Windows();
    Tap();
    Claims();
    Packs();
    Buy();
    Watch();
  }

  // The windows that come up by themselves: the welcome-back reward, the bill, the dish
  // unlock offer, the sign-in (today's cell is tapped, a won outfit or member looked at).
  void Windows() {
    if (auto* w = UIManager::GetUI<PanelOffline>()) {
      const int64_t award = w->award;
      eng::Weak<PanelOffline> window = w;
      if (options_.ads) {
        w->Btn_Double();  // the video's answer comes a frame later
        Video([window] { return !window.Get() || window.Get()->paid; });
        if (PanelOffline* open = UIManager::GetUI<PanelOffline>()) UIManager::CloseUIWindow(open, false);
      } else {
        w->Btn_Get();
      }
      const int64_t got = award * (options_.ads ? 2 : 1);
      result_.offlineCoins += got;
      WelcomeBack back;
      back.playSeconds = play_;
      back.level = Level();
      back.coins = award;
      back.doubled = options_.ads;
      pendingBack_ = static_cast<int>(result_.welcomeBacks.size());  // weighed when its stretch ends
      back.capMinutes = DataManager::GetModle<Restaurant>().curLevel().offline * 60;
      back.paidMinutes = std::min(awayMinutes_, back.capMinutes);
      result_.welcomeBacks.push_back(back);
    }
    if (auto* w = UIManager::GetUI<PanelBill>()) w->Btn_Close();
    if (auto* w = UIManager::GetUI<PanelDishUnlock>()) UIManager::CloseUIWindow(w, false);
    // Once a period the player opens the sign-in from the home screen's button.
    if (!signInLooked_ && options_.gifts) {
      signInLooked_ = true;
      if (!UIManager::GetUI<PanelSignIn>()) UIManager::OpenUIWindow<PanelSignIn>();
    }
    if (auto* w = UIManager::GetUI<PanelSignIn>()) {
      for (SignInItem* item : w->items) {
        if (!item || !item->IsClaim()) continue;
        const int64_t before = PlayerInfo::Inst().Coin();
        const int days = ScriptMain::Inst ? ScriptMain::Inst->GetSignInDaysTotal() : 0;
        w->OnItem(*item);
        Reward("sign-in", PlayerInfo::Inst().Coin() - before);
        if (ScriptMain::Inst && ScriptMain::Inst->GetSignInDaysTotal() > days) result_.signInAt.push_back(play_);
        break;
      }
      if (auto* got = UIManager::GetUI<PanelSignInGet>()) UIManager::CloseUIWindow(got, false);
      w->Btn_Quit();
    }
  }

  // A video (and the reel before it): the restaurant runs on while the player watches, and the
  // player does nothing else, until `done` and the video's length have passed (at most 20 s
  // more when the answer does not come).
  void Video(const std::function<bool()>& done) {
    PauseStretch();
    const double from = play_;
    const double length = options_.videoSeconds;
    while (play_ - from < length + 20) {
      if (done() && play_ - from + 1e-9 >= length) break;
      runner_->RunSeconds(kBotFrame);
      play_ += kBotFrame;
    }
    ++result_.videos;
    settleAt_ = play_ + kSettleSeconds;
  }

  // A stretch of play at one level within a period: from the period's start or a level-up to
  // the next level-up or the period's end, and never over a video: a player watching plays
  // nothing (the first period of a day with every video is almost all videos), and the work the
  // staff leave meanwhile is collected when the video ends, so the clock starts again a minute
  // after it. A welcome-back is weighed against the income of the stretches on either side of
  // the time away (both at its level): the end of the period before and the start of the period
  // it opens.
  void StartStretch() {
    stretchLevel_ = Level();
    stretchStart_ = play_;
    stretchEarned_ = Earned();
    stretchMinutes_ = 0;
    stretchCoins_ = 0;
  }

  // Adds the play since the stretch's clock last started (nothing while the minute after a
  // video runs).
  void PauseStretch() {
    if (settleAt_ >= 0) return;
    stretchMinutes_ += (play_ - stretchStart_) / 60.0;
    stretchCoins_ += Earned() - stretchEarned_;
  }

  // What the stretch earned and its minutes of play.
  void EndStretch() {
    PauseStretch();
    if (!firstStretch_) return;
    firstStretch_ = false;
    if (pendingBack_ < 0) return;
    WelcomeBack& back = result_.welcomeBacks[static_cast<size_t>(pendingBack_)];
    pendingBack_ = -1;
    double minutes = stretchMinutes_;
    double coins = static_cast<double>(stretchCoins_);
    if (lastStretch_.level == back.level) {
      minutes += lastStretch_.minutes;
      coins += static_cast<double>(lastStretch_.coins);
    }
    if (minutes >= kLeastPlayedMinutes) back.activeIncome = coins / minutes;
  }

  // A reward taken (not earned by the restaurant), counted by where it came from.
  void Reward(const char* source, int64_t coins) {
    result_.giftCoins += coins;
    result_.rewardCoins[source] += coins;
  }

  static int Level() {
    return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() + 1 : 1;
  }

  // Coins the restaurant itself has earned so far: the balance, plus what was spent, less
  // the rewards taken (welcome-back, gifts, tasks, sign-in).
  int64_t Earned() const {
    return PlayerInfo::Inst().Coin() + spent_ - result_.offlineCoins - result_.giftCoins;
  }

  static bool Hired(const char* role) {
    if (!DataManager::HasModle<Staff>()) return false;
    for (StaffHindle* s : DataManager::GetModle<Staff>().data)
      if (s->IsUnlock() && s->data.type == role) return true;
    return false;
  }

  void Tap() {
    if (options_.policy == Policy::Idle || !OrderMgr::Inst) return;
    // A worker left long enough stops and shows a bubble; the tap wakes it and pays its
    // small idle reward (counted with the rewards, not with what the restaurant earns).
    if (StaffMgr::Inst)
      for (BaseStaff* s : StaffMgr::Inst->staffs) {
        if (!s || s->state != BaseStaff::State::Moyu || !s->popo || !s->popo->GetNode()->ActiveInHierarchy()) continue;
        const int64_t before = PlayerInfo::Inst().Coin();
        s->MoyuEnd(true);
        Reward("idle worker", PlayerInfo::Inst().Coin() - before);
      }
    // The tapper taps every bubble; the greedy player only the work no one is hired for
    // (a waiter takes orders, serves and clears; a cashier collects the bills).
    const bool tapper = options_.policy == Policy::Tapper;
    const bool all = tapper || !Hired("Waiter");
    const bool bills = tapper || !Hired("Cashier");
    struct Shown {
      Table* table;
      int bubble;
      double since;  // play seconds it has been up
      bool claimed;  // a worker is on its way to it
    };
    std::vector<Shown> shown;
    for (Table* t : OrderMgr::Inst->tables) {
      if (!t || !t->GetNode()->ActiveInHierarchy()) continue;
      // A bubble stays up while a worker walks to its job; the tap does the job all the same.
      const bool claimed = t->state == Table::State::Waiter;
      const Table::State job = claimed ? t->ClaimedJob() : t->state;
      int bubble = -1;
      switch (job) {
        case Table::State::Order:
          if (all) bubble = 0;
          break;
        case Table::State::MealFood:
          if (all) bubble = 1;
          break;
        case Table::State::Account:
          if (bills) bubble = 2;
          break;
        case Table::State::Clean:
          if (all) bubble = 3;
          break;
        default:
          break;
      }
      eng::Node* node = bubble >= 0 ? t->stateObjs[static_cast<size_t>(bubble)] : nullptr;
      auto seen = bubbleSeen_.find(t);
      if (!node || !node->ActiveInHierarchy()) {
        if (seen != bubbleSeen_.end()) bubbleSeen_.erase(seen);
        continue;
      }
      if (seen == bubbleSeen_.end() || seen->second.first != bubble) seen = bubbleSeen_.insert_or_assign(t, std::make_pair(bubble, play_)).first;
      shown.push_back({t, bubble, seen->second.second, claimed});
    }
    size_t taps = shown.size();
    if (options_.tapSeconds > 0) {
      // A player taps one bubble at a time: first what no worker is on its way to (a player sees
      // the waiter heading there), the longest-waiting first.
      std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        return a.claimed != b.claimed ? !a.claimed : a.since < b.since;
      });
      taps = 0;
      while (nextTap_ <= play_ + 1e-9 && taps < shown.size()) {
        ++taps;
        nextTap_ += options_.tapSeconds;
      }
      if (nextTap_ < play_) nextTap_ = play_;  // no taps saved up while nothing was shown
    }
    for (size_t i = 0; i < taps; ++i) {
      const Shown& b = shown[i];
      if (auto* button = b.table->stateObjs[static_cast<size_t>(b.bubble)]->GetComponent<eng::Button>()) button->Click();
      ++result_.taps;
      bubbleSeen_.erase(b.table);
      if (b.bubble == 2)
        if (auto* w = UIManager::GetUI<PanelBill>()) w->Btn_Close();
    }
  }

  // The task bar's "Get" and the online gift's "Get" once ready.
  void Claims() {
    if (D_Task* chain = D_Task::Get(); chain && chain->IsShowTask())
      if (PanelTask* bar = PanelTask::HomeBar()) {
        const int64_t before = PlayerInfo::Inst().Coin();
        bar->Btn_Get();
        Reward("task", PlayerInfo::Inst().Coin() - before);
      }
    if (OnlineAward* gift = OnlineAward::Get();
        options_.gifts && gift && gift->HasCurAward() && gift->GetAwardTimeSpan().TotalSeconds() <= 0) {
      const bool coins = gift->GetCurAward().currency == Currency::Coin;
      if (auto* w = UIManager::OpenUIWindow<PanelOnLine>()) {
        eng::Weak<PanelOnLine> window = w;
        if (options_.ads) {
          w->Btn_Double();  // the lever, the reel, then the video: the window closes when paid
          Video([] { return UIManager::GetUI<PanelOnLine>() == nullptr; });
        } else {
          w->Btn_Get();
        }
        if (PanelOnLine* open = window.Get()) {
          if (coins) Reward("online gift", open->paid);
          if (UIManager::GetUI<PanelOnLine>()) UIManager::CloseUIWindow(open, false);
        }
      }
    }
  }

  // The mall's packs, one a look: a free gift that is ready (the timed gifts of the day and
  // the starter gift; a timed gift that asks for one video first only with --ads yes), else
  // with --ads yes one video towards a pack that can still be taken today.
  void Packs() {
    if (!options_.gifts || !DataManager::HasModle<PayAward>() || PayAward::AdPending() || !ScriptMain::Inst) return;
    PayAward& packs = DataManager::GetModle<PayAward>();
    for (PayAwardHindle* row : packs.data) {
      const bool free = row->IsTimed() || row->data.type == PayAward::kStarterType;
      if (free && row->IsCouldGet() && row->data.getType != 1) {
        if (packs.OnSpecialGet(row)) Reward("free pack", row->data.coinNum);
        return;
      }
      if (!options_.ads) continue;
      if (free && row->IsCouldGet()) {  // one video first, as the mall's cell asks
        auto watched = std::make_shared<bool>(false);  // the answer may come after the wait
        ScriptMain::Inst->WatchAd(ScriptMain::AdType::huobishangdianhuodelibao, [watched] { *watched = true; },
                                  nullptr);
        Video([watched] { return *watched; });
        if (*watched && packs.OnSpecialGet(row)) Reward("free pack", row->data.coinNum);
        return;
      }
      if (row->IsAdPack() && row->IsCouldBuy()) {
        auto answer = std::make_shared<int>(-1);  // -1 none yet, 0 counted, 1 granted
        if (!packs.EarnByAd(row, [answer](bool granted) { *answer = granted ? 1 : 0; })) continue;
        Video([answer] { return *answer >= 0; });
        if (*answer == 1) Reward("video pack", row->data.coinNum);
        return;
      }
    }
  }

  std::vector<Candidate> Candidates() const {
    std::vector<Candidate> out;
    if (DataManager::HasModle<Staff>())
      for (StaffHindle* s : DataManager::GetModle<Staff>().data) {
        if (s->data.getType != 0 || !StaffShop::CanUpgrade(*s)) continue;
        out.push_back({s->IsUnlock() ? "staff-up" : "staff", s->data.id, Currency::Coin, s->Price(), 0,
                       [s] { return StaffShop::Upgrade(s) == StaffDeal::Done; }});
      }
    if (DataManager::HasModle<Dish>()) {
      // Recipes come from the recipe shop's offer of six, as a player buys them.
      const std::vector<std::string> offer = PlayerInfo::Inst().GetShop();
      for (DishHindle* d : DataManager::GetModle<Dish>().data) {
        if (!d->IsUnlock()) {
          if (std::find(offer.begin(), offer.end(), d->data.id) == offer.end()) continue;
          out.push_back({"dish", d->data.id, d->data.unlockCurrency, d->data.unlockPrice, 1,
                         [d] { return BuyInShop(d); }});
        } else if (!d->IsMax()) {
          out.push_back({"dish-up", d->data.id, Currency::Coin, d->UpgradeCost(), 1,
                         [d] { return DishPurchase::Upgrade(*d).Done(); }});
        }
      }
    }
    if (DataManager::HasModle<DecorationPart>() && DataManager::HasModle<Decoration>()) {
      const auto& decorations = DataManager::GetModle<Decoration>().data;
      for (const DecorationPart::Slots* slots : DataManager::GetModle<DecorationPart>().data)
        for (DecorationPartHindle* slot : *slots) {
          DecorationHindle* deco = decorations.Find(slot->GetNextUnlockId());
          if (!deco || deco->IsOwn() || !deco->IsUnlock()) continue;
          out.push_back({"decoration", deco->data.id, deco->data.currency, deco->data.price, 2,
                         [deco, slot] { return DecorationShop::Buy(deco, slot) == DecorationDeal::Done; }});
        }
    }
    return out;
  }

  // Opens the recipe shop and taps the recipe's buy button.
  static bool BuyInShop(DishHindle* dish) {
    auto* shop = UIManager::OpenUIWindow<PanelShop>();
    if (!shop) return false;
    bool bought = false;
    for (const eng::Weak<ShopItem>& item : shop->items) {
      ShopItem* i = item.Get();
      if (!i || i->data != dish) continue;
      i->Btn_Buy();
      bought = dish->IsUnlock();
      break;
    }
    if (UIManager::GetUI<PanelShop>()) shop->Btn_Quit();
    return bought;
  }

  // The rule (tools/sim/README.md): raise the level whenever the level window allows it;
  // else buy the cheapest purchase on offer that the balance covers (staff before dishes
  // before decorations at one price), one purchase per look.
  void Buy() {
    if (options_.maxPurchases >= 0 && static_cast<int>(result_.purchases.size()) >= options_.maxPurchases) return;
    before_ = options_.states ? canteen_sim::RestaurantProfile() : std::string();
    if (DataManager::HasModle<Restaurant>() && DataManager::GetModle<Restaurant>().IsCouldUpgrade()) {
      const int before = DataManager::GetModle<Restaurant>().Level();
      if (auto* w = UIManager::OpenUIWindow<PanelRestaurant>()) {
        w->Btn_Upgrade();
        UIManager::CloseUIWindow(w, false);  // the press stores the level; closing ends the star-up
      }
      const int after = DataManager::GetModle<Restaurant>().Level();
      if (after > before) {
        Record("level", std::to_string(after + 1), 0);
        while (static_cast<int>(result_.levelAt.size()) < after) result_.levelAt.push_back(play_);
        return;
      }
    }
    std::vector<Candidate> all = Candidates();
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
      return a.price != b.price ? a.price < b.price : a.order < b.order;
    });
    for (const Candidate& c : all) {
      if (c.price <= 0 || PlayerInfo::Inst().Balance(c.currency) < c.price) continue;
      if (!c.buy()) continue;
      Record(c.kind, c.id, c.price);
      if (c.currency == Currency::Coin) spent_ += c.price;
      if (c.kind == "staff" && result_.firstHire < 0) result_.firstHire = play_;
      return;
    }
  }

  void Watch() {
    const SimStats& s = SimStats::Inst();
    if (result_.firstUntappedBill < 0 && s.tablesPaidByCashier > 0) result_.firstUntappedBill = play_;
  }

  void Record(const std::string& kind, const std::string& id, int64_t price) {
    result_.purchases.push_back({play_, kind, id, price});
    if (options_.states && !options_.out.empty()) {
      const std::filesystem::path dir = std::filesystem::path(options_.out) / "states";
      std::error_code ec;
      std::filesystem::create_directories(dir, ec);
      char name[32];
      std::snprintf(name, sizeof name, "%03zu", result_.purchases.size());
      std::ofstream(dir / (std::string(name) + "-before.json")) << before_ << "\n";
      std::ofstream(dir / (std::string(name) + "-after.json")) << canteen_sim::RestaurantProfile() << "\n";
    }
  }

  void Sample() {
    // Earned by the restaurant: the balance's change, plus what was spent, less the
    // rewards taken (welcome-back, gifts, tasks).
    const int64_t earned = Earned();
    canteen_sim::Sample row;
    row.playSeconds = play_;
    row.gameSeconds = wall_ + (play_ - periodStart_);
    row.coins = PlayerInfo::Inst().Coin();
    row.tickets = PlayerInfo::Inst().Money();
    row.level = Level();
    const double minutes = (play_ - lastSamplePlay_) / 60.0;
    row.incomePerMinute = minutes > 0 ? static_cast<double>(earned - lastEarned_) / minutes : 0;
    row.purchases = static_cast<int>(result_.purchases.size());
    if (DataManager::HasModle<DecorationPart>()) row.facility = DataManager::GetModle<DecorationPart>().totalScore;
    if (DataManager::HasModle<Staff>()) row.serve = DataManager::GetModle<Staff>().totalScore;
    if (DataManager::HasModle<Dish>()) row.food = DataManager::GetModle<Dish>().totalScore;
    result_.samples.push_back(row);
    lastEarned_ = earned;
    lastSamplePlay_ = play_;
  }

 public:
  double wall_ = 0;  // set by the caller before each period

 private:
  const Options& options_;
  Result& result_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::HeadlessRunner> runner_;
  double play_ = 0;
  double nextSample_ = 0;
  double lastSamplePlay_ = 0;
  int64_t lastEarned_ = 0;
  int64_t spent_ = 0;
  double periodStart_ = 0;
  struct Stretch {
    int level = 0;
    double minutes = 0;  // of play, videos left out
    int64_t coins = 0;   // the restaurant earned meanwhile
  };
  Stretch lastStretch_;          // the last period's last stretch
  bool firstStretch_ = false;    // the stretch running is the period's first
  int pendingBack_ = -1;         // this period's welcome-back (in result_), not yet weighed
  double stretchMinutes_ = 0;    // of the stretch, of play counted so far (all of it once it ended)
  int64_t stretchCoins_ = 0;     // what the restaurant earned in them
  int stretchLevel_ = 0;         // this period's play at one level: the level,
  double stretchStart_ = 0;      // since when,
  int64_t stretchEarned_ = 0;    // Earned() then
  double settleAt_ = -1;         // the minute after a video ends then (play seconds); -1 none
  bool signInLooked_ = false;
  std::optional<eng::DateTime> leftAt_;  // when the player left the last period
  int awayMinutes_ = 0;                  // whole minutes since then, at this period's start
};

}  // namespace

double WelcomeBack::EightHourMinutes() const {
  if (activeIncome <= 0 || paidMinutes <= 0) return 0;
  const double eightHours = std::min(8 * 60, capMinutes);
  return static_cast<double>(coins) * eightHours / paidMinutes / activeIncome;
}

bool ParsePlay(const std::string& text, int& periods, double& seconds) {
  const auto x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 2 > text.size()) return false;
  try {
    size_t used = 0;
    const int n = std::stoi(text.substr(0, x), &used);
    if (used != x || n < 1) return false;
    const std::string rest = text.substr(x + 1);
    const double v = std::stod(rest, &used);
    const std::string unit = rest.substr(used);
    const double scale = unit == "s" ? 1 : unit == "m" ? 60 : unit == "h" ? 3600 : -1;
    if (scale < 0 || v <= 0) return false;
    periods = n;
    seconds = v * scale;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ParsePolicy(const std::string& text, Policy& policy) {
  if (text == "greedy") policy = Policy::Greedy;
  else if (text == "idle") policy = Policy::Idle;
  else if (text == "tapper") policy = Policy::Tapper;
  else return false;
  return true;
}

std::string RestaurantProfile() {
  nlohmann::json p = nlohmann::json::object();
  p["Guide_PassRubbish"] = 1;
  p["Guide_PassLevel"] = 1;
  for (const DecorationHindle* d : DataManager::GetModle<Decoration>().data)
    if (d->IsOwn()) p[d->OwnIndex] = 1;
  for (const DecorationPart::Slots* slots : DataManager::GetModle<DecorationPart>().data)
    for (const DecorationPartHindle* slot : *slots) p[slot->DecorationIndex] = slot->Decoration();
  for (const StaffHindle* s : DataManager::GetModle<Staff>().data) p[s->LevelIndex] = s->Level();
  for (const DishHindle* d : DataManager::GetModle<Dish>().data) p[d->levelIndex] = d->Level();
  p["Restaurant"] = DataManager::GetModle<Restaurant>().Level();
  return p.dump();
}

namespace {

// A profile worked out from the shipped tables: `fill` adds its keys to one with the tour done,
// with the tables loaded in a fresh process state that is reset again afterwards.
template <typename Fill>
std::string ProfileFromTables(Fill fill) {
  eng::Prefs::ResetForTests();
  ResetProcess();
  DataManager::Init();
  nlohmann::json p = nlohmann::json::object();
  p["Guide_PassRubbish"] = 1;
  p["Guide_PassLevel"] = 1;
  fill(p);
  ResetProcess();
  eng::Prefs::ResetForTests();
  return p.dump();
}

}  // namespace

std::string TopRestaurantProfile() {
  return ProfileFromTables([](nlohmann::json& p) {
    // Every decoration owned; each slot holds the last of its row in the table.
    for (const DecorationHindle* d : DataManager::GetModle<Decoration>().data) {
      p[std::string("Decoration") + RoomName(d->data.room) + d->data.part] = d->data.id;
      p["DecorationIsOwn" + d->data.id] = 1;
    }
    for (const StaffHindle* s : DataManager::GetModle<Staff>().data)
      if (s->data.getType == 0) p[s->LevelIndex] = kTopStaffLevel;
    for (const DishHindle* d : DataManager::GetModle<Dish>().data) p[d->levelIndex] = kTopDishLevel;
    p["Restaurant"] = static_cast<int>(DataManager::GetModle<Restaurant>().data.size()) - 1;
  });
}

std::string CheapestFirstProfile(int levelNumber, int64_t below, int64_t tickets) {
  return ProfileFromTables([&](nlohmann::json& p) {
    // Each slot's grades in their order while each costs coins under `below` and the level allows it.
    std::map<std::string, bool> slotStopped;
    for (const DecorationHindle* d : DataManager::GetModle<Decoration>().data) {
      const std::string slot = std::string("Decoration") + RoomName(d->data.room) + d->data.part;
      if (slotStopped[slot]) continue;
      const bool free = d->data.price == 0;
      if (!free && (d->data.currency != Currency::Coin || d->data.price >= below ||
                    d->data.roomLevelUnlock > levelNumber)) {
        slotStopped[slot] = true;
        continue;
      }
      p[slot] = d->data.id;
      p["DecorationIsOwn" + d->data.id] = 1;
    }
    for (StaffHindle* s : DataManager::GetModle<Staff>().data) {
      if (s->data.getType != 0) continue;
      int level = -1;
      while (level < kTopStaffLevel &&
             (level < 0 ? s->data.price : s->data.upgradePrice + level * s->data.upgradeLevel) < below)
        ++level;
      if (level >= 0) p[s->LevelIndex] = level;
    }
    for (const DishHindle* d : DataManager::GetModle<Dish>().data) {
      const bool coins = d->data.unlockCurrency == Currency::Coin;
      int level = -1;
      while (level < kTopDishLevel &&
             (level < 0 ? coins && d->data.unlockPrice < below : d->data.upgradePrice[level + 1] < below))
        ++level;
      if (level >= 0) p[d->levelIndex] = level;
    }
    p["Restaurant"] = levelNumber - 1;
    p["G_Money_Index"] = tickets;
  });
}

Result Play(const Options& options, std::string& error) {
  Result result;
  // A fresh save in memory, the tutorial passed as an experienced player would have it.
  eng::Prefs::ResetForTests();
  if (!options.profile.empty() && !StoreProfile::WriteText(options.profile, error)) return result;
  SimStats::Reset();
  eng::Random::Seed(options.seed);
  const eng::DateTime first(2026, 5, 11, 8, 0, 0);
  eng::ScopedFakeClock clock(first);
  Bot bot(options, result);
  // The day's periods start at 08:00 and spread evenly to 22:00; the night follows the last.
  const double spread = options.periods > 1 ? 14.0 * 3600 / options.periods : 0;
  for (int day = 0; day < options.days; ++day)
    for (int p = 0; p < options.periods; ++p) {
      const double start = day * 86400.0 + p * spread;  // from the first 08:00
      const double now = (eng::DateTime::Now() - first).TotalSeconds();
      if (start > now) clock.clock.AdvanceSeconds(start - now);
      bot.wall_ = (eng::DateTime::Now() - first).TotalSeconds();
      bot.Period(clock.clock);
    }
  result.earned = bot.EarnedSoFar();
  result.tapBills = SimStats::Inst().tablesPaidByTap;
  result.cashierBills = SimStats::Inst().tablesPaidByCashier;
  result.finalCoins = result.samples.empty() ? 0 : result.samples.back().coins;
  result.finalLevel = result.samples.empty() ? 1 : result.samples.back().level;
  ResetProcess();
  if (!options.out.empty() && !WriteFiles(result, options, error)) return result;
  return result;
}

namespace {

std::string Minutes(double seconds) {
  if (seconds < 0) return "never";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f min", seconds / 60.0);
  return buf;
}

// Coins (log scale, gold) and level (linear, blue) against play time, on a light grid.
bool WriteChart(const Result& r, const std::string& path, std::string& error) {
  constexpr int W = 1200, H = 600, L = 60, R = 20, T = 20, B = 40;
  eng::Bitmap bmp(W, H);
  auto fill = [&](int x0, int y0, int x1, int y1, eng::Premul c) {
    for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(W, x1); ++x) bmp.At(x, y) = c;
  };
  fill(0, 0, W, H, {1, 1, 1, 1});
  const eng::Premul grid{0.85f, 0.85f, 0.85f, 1}, axis{0.3f, 0.3f, 0.3f, 1};
  const eng::Premul gold{0.85f, 0.6f, 0.05f, 1}, blue{0.15f, 0.35f, 0.85f, 1};
  if (r.samples.empty()) {
    error = "nothing to chart";
    return false;
  }
  const double tMax = std::max(1.0, r.samples.back().playSeconds);
  double cMax = 10;
  int lMax = 2;
  for (const auto& s : r.samples) {
    cMax = std::max(cMax, static_cast<double>(s.coins));
    lMax = std::max(lMax, s.level);
  }
  const double decades = std::ceil(std::log10(cMax));
  for (int d = 0; d <= decades; ++d) {  // a line per power of ten
    const int y = H - B - static_cast<int>((H - T - B) * d / decades);
    fill(L, y, W - R, y + 1, grid);
  }
  fill(L, T, L + 2, H - B, axis);
  fill(L, H - B, W - R, H - B + 2, axis);
  auto px = [&](double t) { return L + static_cast<int>((W - L - R) * t / tMax); };
  auto pyCoins = [&](int64_t c) {
    const double v = c > 1 ? std::log10(static_cast<double>(c)) : 0;
    return H - B - static_cast<int>((H - T - B) * v / decades);
  };
  auto pyLevel = [&](int l) { return H - B - static_cast<int>((H - T - B) * static_cast<double>(l) / lMax); };
  auto line = [&](int x0, int y0, int x1, int y1, eng::Premul c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i <= n; ++i) {
      const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
      fill(x - 1, y - 1, x + 2, y + 2, c);
    }
  };
  for (size_t i = 1; i < r.samples.size(); ++i) {
    const auto &a = r.samples[i - 1], &b = r.samples[i];
    line(px(a.playSeconds), pyCoins(a.coins), px(b.playSeconds), pyCoins(b.coins), gold);
    line(px(a.playSeconds), pyLevel(a.level), px(b.playSeconds), pyLevel(a.level), blue);
    line(px(b.playSeconds), pyLevel(a.level), px(b.playSeconds), pyLevel(b.level), blue);
  }
  return bmp.SavePng(path, error);
}

}  // namespace

bool WriteFiles(const Result& r, const Options& o, std::string& error) {
  {
    std::ofstream csv(o.out + "/series.csv");
    csv << "play_seconds,game_seconds,coins,food_tickets,level,income_per_minute,purchases,facility,serve,food\n";
    for (const auto& s : r.samples)
      csv << s.playSeconds << ',' << s.gameSeconds << ',' << s.coins << ',' << s.tickets << ',' << s.level << ','
          << std::lround(s.incomePerMinute) << ',' << s.purchases << ',' << s.facility << ',' << s.serve << ','
          << s.food << '\n';
    std::ofstream buys(o.out + "/purchases.csv");
    buys << "play_seconds,kind,id,price\n";
    for (const auto& p : r.purchases) buys << p.playSeconds << ',' << p.kind << ',' << p.id << ',' << p.price << '\n';
    if (!csv || !buys) {
      error = "cannot write into " + o.out;
      return false;
    }
  }
  std::ofstream sum(o.out + "/summary.txt");
  sum << "first hire: " << Minutes(r.firstHire) << " of play\n";
  sum << "first bill paid without a tap: " << Minutes(r.firstUntappedBill) << " of play\n";
  for (size_t i = 0; i < r.levelAt.size(); ++i) sum << "level " << i + 2 << ": " << Minutes(r.levelAt[i]) << " of play\n";
  sum << "final level: " << r.finalLevel << "\nfinal coins: " << r.finalCoins << "\n";
  sum << "videos watched: " << r.videos << "\n";
  sum << "bills tapped: " << r.tapBills << "\nbills by a cashier: " << r.cashierBills << "\n";
  sum << "bubbles tapped: " << r.taps << "\n";
  sum << "coins the restaurant earned: " << r.earned << "\n";
  sum << "welcome-back coins: " << r.offlineCoins << "\ngift, task and sign-in coins: " << r.giftCoins << "\n";
  for (const auto& [source, coins] : r.rewardCoins) sum << "  " << source << ": " << coins << "\n";
  sum << "days signed in: " << r.signInAt.size() << " (at";
  for (double at : r.signInAt) sum << ' ' << Minutes(at);
  sum << ")\n";
  for (const WelcomeBack& b : r.welcomeBacks) {
    sum << "welcome-back at " << Minutes(b.playSeconds) << ", level " << b.level << ": " << b.coins << " coins";
    if (b.doubled) sum << " (doubled by a video)";
    if (b.activeIncome > 0) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " = %.1f min of %.0f coins/min at that level", b.coins / b.activeIncome,
                    b.activeIncome);
      sum << buf;
      std::snprintf(buf, sizeof buf, "; for %d min away (8 hours: %.1f min)", b.paidMinutes, b.EightHourMinutes());
      sum << buf;
    }
    sum << "\n";
  }
  sum << "purchases: " << r.purchases.size() << "\n";
  if (!sum) {
    error = "cannot write into " + o.out;
    return false;
  }
  return WriteChart(r, o.out + "/chart.png", error);
}

}  // namespace canteen_sim
