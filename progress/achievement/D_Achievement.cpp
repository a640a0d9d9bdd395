/*
 * Keeps the achievement rows grouped by kind, with the counters that measure them. Init loads
 * both; afterwards Count and AddCurrency raise the counters and save them at once, while totals
 * such as the staff score are read from their own models on request. GetCurrentNumber joins the
 * two sources behind one call. The red-point and list queries pick rows by claimed flag and
 * IsReached.
 */
#include "progress/achievement/D_Achievement.h"

#include <algorithm>
#include <limits>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"
#include "sim/controller/ScriptMain.h"

namespace {

template <class T>
const T* AchModelOrNull() {
  // Null while the model is not registered; GetCurrentNumber then answers 0.
  return DataManager::HasModle<T>() ? &DataManager::GetModle<T>() : nullptr;
}

void AddOne(int& counter, const char* key) {
  // Stops at the largest int, since going past it would be signed overflow.
  if (counter < std::numeric_limits<int>::max()) ++counter;
  eng::Prefs::SetInt(key, counter);
}

}  // namespace

void D_Achievement::Init() {
  LocalAchievement table = LoadLocal<LocalAchievement>();
  // Pointers handed out by Find and GetAchievementByAType become invalid here.
  achievementDic.clear();
  for (AchievementData& row : table.data) {
    const AchievementType kind = row.achievementType;
    // Groups stand in order of first appearance and rows keep their table order, which
    // GetAchievementByAType relies on. Kinds A, B, A become A with two rows, then B with one.
    auto it = std::find_if(achievementDic.begin(), achievementDic.end(),
                           [kind](const auto& entry) { return entry.first == kind; });
    if (it == achievementDic.end()) {
      achievementDic.emplace_back(kind, std::vector<AchievementHindle>{});
      // Growing the vector can invalidate iterators, so this one is taken afresh.
      it = achievementDic.end() - 1;
    }
    it->second.emplace_back(std::move(row));
  }
  serviceNum = eng::Prefs::GetInt(ServiceKey, 0);
  coinNum = SPrefs::GetLong(CoinKey, 0);
  upgradeStaffNum = eng::Prefs::GetInt(UpgradeStaffKey, 0);
  unlockDecorationNum = eng::Prefs::GetInt(UnlockDecorationKey, 0);
  unlockDishNum = eng::Prefs::GetInt(UnlockDishKey, 0);
  upgradeDishNum = eng::Prefs::GetInt(UpgradeDishKey, 0);
  adsNum = eng::Prefs::GetInt(AdsKey, 0);

  // Subscribes on the first Init only; a second subscription would count each income twice. The
  // callback holds a weak pointer, so once self_ is gone it does nothing.
  if (!self_) {
    self_ = std::make_shared<D_Achievement*>(this);
    std::weak_ptr<D_Achievement*> weak = self_;
    PlayerInfo::Inst().AddCurrencyAction.Add([weak](int64_t amount, Currency currency) {
      if (auto self = weak.lock()) (*self)->AddCurrency(amount, currency);
    });
  }
}

void D_Achievement::AddCurrency(int64_t nums, Currency currency) {
  // Counts coins earned, not the balance: spending and other currencies leave it alone.
  if (currency != Currency::Coin || nums <= 0) return;
  // Compares against the room left, because adding first could overflow; the total stays at the
  // maximum instead.
  coinNum = nums > std::numeric_limits<int64_t>::max() - coinNum ? std::numeric_limits<int64_t>::max()
                                                                  : coinNum + nums;
  SPrefs::SetLong(CoinKey, coinNum);
  if (RedPointHook()) RedPointHook()();
}

// GetCoin is not raised here, because it grows by amounts through AddCurrency.
void D_Achievement::Count(AchievementType t) {
  switch (t) {
    case AchievementType::Service: AddOne(serviceNum, ServiceKey); break;
    case AchievementType::UpgradeStaff: AddOne(upgradeStaffNum, UpgradeStaffKey); break;
    case AchievementType::UnlockDecoration: AddOne(unlockDecorationNum, UnlockDecorationKey); break;
    case AchievementType::UnlockDish: AddOne(unlockDishNum, UnlockDishKey); break;
    case AchievementType::UpgradeDish: AddOne(upgradeDishNum, UpgradeDishKey); break;
    case AchievementType::ADsNum: AddOne(adsNum, AdsKey); break;
    default: break;  // current totals, not counters
  }
}

int64_t D_Achievement::GetCurrentNumber(AchievementType t) const {
  switch (t) {
    case AchievementType::Service: return serviceNum;
    case AchievementType::GetCoin: return coinNum;
    case AchievementType::UnlockStaff: {
      const Staff* staff = AchModelOrNull<Staff>();
      return staff ? staff->OwnStaffNum() : 0;
    }
    case AchievementType::UpgradeStaff: return upgradeStaffNum;
    case AchievementType::StaffNum: {
      const Staff* staff = AchModelOrNull<Staff>();
      return staff ? staff->totalScore : 0;
    }
    case AchievementType::UnlockDecoration: return unlockDecorationNum;
    case AchievementType::DecorationNum: {
      const DecorationPart* parts = AchModelOrNull<DecorationPart>();
      return parts ? parts->totalScore : 0;
    }
    case AchievementType::UnlockDish: return unlockDishNum;
    case AchievementType::UpgradeDish: return upgradeDishNum;
    case AchievementType::DishNum: {
      const Dish* dishes = AchModelOrNull<Dish>();
      return dishes ? dishes->totalScore : 0;
    }
    case AchievementType::ADsNum: return adsNum;
    case AchievementType::LoginNum: return eng::Prefs::GetInt(ScriptMain::loginDayTimeIndex, 0);
    // Live minutes while ScriptMain exists, otherwise the last saved value.
    case AchievementType::OnlineNum:
      return ScriptMain::Inst ? ScriptMain::Inst->OnlineMinuteTime()
                              : eng::Prefs::GetInt(ScriptMain::onlineMinuteTimeIndex, 0);
  }
  return 0;
}

bool D_Achievement::IsShowRed() const {
  for (const auto& [kind, rows] : achievementDic)
    for (const AchievementHindle& row : rows)
      if (!row.IsGet() && IsReached(row)) return true;
  return false;
}

bool D_Achievement::IsShowRed(AType a) const {
  for (const auto& [kind, rows] : achievementDic)
    for (const AchievementHindle& row : rows)
      if (row.data.type == a && !row.IsGet() && IsReached(row)) return true;
  return false;
}

// Gives one row per kind, the first unclaimed one of this type. With targets 10, 50 and 100 and
// the first claimed, 50 is shown; the later rows wait their turn.
std::vector<AchievementHindle*> D_Achievement::GetAchievementByAType(AType a) {
  std::vector<AchievementHindle*> list;
  for (auto& [kind, rows] : achievementDic) {
    AchievementHindle* pick = nullptr;
    for (AchievementHindle& row : rows)
      if (row.data.type == a && !row.IsGet()) {
        pick = &row;
        break;
      }
    // With nothing left to claim, the last row stands for the kind, so a finished series stays in
    // the list.
    if (!pick && !rows.empty() && rows.front().data.type == a) pick = &rows.back();
    if (pick) list.push_back(pick);
  }
  auto priority = [this](const AchievementHindle* row) {
    if (row->IsGet()) return 3;
    return IsReached(*row) ? 1 : 2;
  };
  // Claimable rows come first, then those in progress, then claimed ones. The stable sort keeps
  // table order within each group.
  std::stable_sort(list.begin(), list.end(),
                   [&](const AchievementHindle* x, const AchievementHindle* y) { return priority(x) < priority(y); });
  return list;
}

// The pointer refers into achievementDic and holds only until the next Init.
AchievementHindle* D_Achievement::Find(int id) {
  for (auto& [kind, rows] : achievementDic)
    for (AchievementHindle& row : rows)
      if (row.data.id == id) return &row;
  return nullptr;
}

D_Achievement* D_Achievement::Get() {
  return DataManager::HasModle<D_Achievement>() ? &DataManager::GetModle<D_Achievement>() : nullptr;
}

void D_Achievement::UpdateProgress(AchievementType t) {
  if (D_Achievement* model = Get()) model->Count(t);
  // Runs even without a model, so the red point is still re-evaluated.
  if (RedPointHook()) RedPointHook()();
}

std::function<void()>& D_Achievement::RedPointHook() {
  // A local static is built on first use, so the hook can be set before any model exists. It
  // starts empty, which is why callers test it.
  static std::function<void()> hook;
  return hook;
}
