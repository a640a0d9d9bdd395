#pragma once
// The guest kinds: eight ordinary ones, and the special customers of the guest boost.
#include <string_view>
#include <vector>

#include "engine/base/Random.h"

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
  std::vector<GuestData> GetRandomGuset(int num, eng::Random& random = Draws()) const;

  // The guests' own random source: who comes, in which group, what they order. Nothing else
  // draws from it, so two runs of one seed bring the same guests with the same orders however
  // differently the rest of the game draws (a worker's idle bubble, a meal's picture).
  static eng::Random& Draws();
  static constexpr std::string_view kDrawsName = "guests";
};
