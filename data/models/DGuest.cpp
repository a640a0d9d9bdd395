#include "data/models/DGuest.h"

#include "data/profile/PlayerInfo.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Random.h"

namespace {
constexpr size_t kOrdinaryKinds = 8;
}

void DGuest::Init() {
  LocalGuest table = LoadLocal<LocalGuest>();
  data.clear();
  customerDatas.clear();
  for (size_t i = 0; i < table.data.size(); ++i) {
    (i < kOrdinaryKinds ? data : customerDatas).push_back(std::move(table.data[i]));
  }
}

eng::Random& DGuest::Draws() { return eng::Random::Named(kDrawsName); }

std::vector<GuestData> DGuest::GetRandomGuset(int num, eng::Random& random) const {
  std::vector<GuestData> result;
  if (num <= 0) return result;
  // With no special customers in the table the boost falls back to ordinary guests
  // rather than drawing from an empty list.
  if (PlayerInfo::Inst().CustomerTime() > 0 && !customerDatas.empty()) {
    for (int i = 0; i < num; ++i) {
      result.push_back(
          customerDatas[static_cast<size_t>(random.Range(0, static_cast<int>(customerDatas.size())))]);
    }
    return result;
  }
  if (data.empty()) return result;
  std::vector<const GuestData*> pool;
  for (int i = 0; i < num; ++i) {
    // Refilled only when a caller asks for more than twice the kinds.
    if (pool.empty()) {
      for (int copy = 0; copy < 2; ++copy)
        for (const GuestData& row : data) pool.push_back(&row);
    }
    size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
    result.push_back(*pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return result;
}
