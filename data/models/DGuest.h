#pragma once
// The guest kinds: eight ordinary ones, and the special customers of the guest boost.
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/GuestData.h"

class DGuest : public Modle {
 public:
  std::vector<GuestData> data;           // rows 0..7
  std::vector<GuestData> customerDatas;  // rows 8 on

  void Init() override;
  // `num` guest rows: uniform picks from the special customers while the guest boost
  // runs; otherwise drawn without replacement from the ordinary kinds twice over, so no
  // kind comes more than twice in one call.
  std::vector<GuestData> GetRandomGuset(int num) const;
};
