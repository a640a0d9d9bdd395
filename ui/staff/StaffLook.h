#pragma once
// What the staff screens draw for a member: the tier pictures, the price colour and the
// way the member joins or rises next.
#include <string>

#include "engine/core/Color.h"

class StaffHindle;

namespace StaffLook {

// Brown when the player holds `price` coins, red otherwise.
eng::Color PriceColor(int64_t price);
std::string Border(int tier);
std::string RoleIcon(int role, int tier);

struct Way {
  bool shown = false;
  std::string icon;  // "coin", "shop/video", "shop/fortune", "shop/signin"
  std::string text;  // the price, "7/50", or ""
  eng::Color color{1, 1, 1, 1};
};
// The next step for `staff`: the coin price of the hire or the next level, a video for
// members who join by advertisement, the god of wealth's count and the sign-in for
// those not given yet; hidden at the top level and for given members.
Way WayOf(const StaffHindle& staff);

}  // namespace StaffLook
