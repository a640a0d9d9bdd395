/*
 * Turns a member's role, tier, price and way of joining into sprite names, texts and colours,
 * changing nothing itself.
 */
#include "ui/staff/StaffLook.h"

#include "data/format/DataTool.h"
#include "data/models/StaffHindle.h"
#include "data/profile/PlayerInfo.h"

namespace StaffLook {

eng::Color PriceColor(int64_t price) {
  if (PlayerInfo::Inst().IsEnough(price, Currency::Coin)) return {0.58f, 0.34f, 0.19f, 1};
  return {1, 0, 0, 1};
}

std::string Border(int tier) { return "staff_border" + std::to_string(tier); }

// Role 2 at tier 3 gives "staff_icon2_3".
std::string RoleIcon(int role, int tier) { return "staff_icon" + std::to_string(role) + "_" + std::to_string(tier); }

Way WayOf(const StaffHindle& staff) {
  Way w;
  // A default Way has `shown` false, so returning it untouched hides the row.
  if (staff.IsMaxLevel()) return w;
  switch (staff.data.getType) {
    case 0:
      w = {true, "coin", DataTool::FormatCurrency(staff.Price(), 2), PriceColor(staff.Price())};
      break;
    case 1:
      w = {true, "shop/video", "", {1, 1, 1, 1}};
      break;
    case 2:
      // A type 2 or 3 member loses the row once hired, while types 0 and 1 keep it up to the top
      // level.
      if (!staff.IsUnlock())
        w = {true, "shop/fortune", std::to_string(PlayerInfo::Inst().CaishenCollectTimes()) + "/50",
             {0.58f, 0.34f, 0.19f, 1}};
      break;
    case 3:
      if (!staff.IsUnlock()) w = {true, "shop/signin", "", {1, 1, 1, 1}};
      break;
    default:
      break;
  }
  return w;
}

}  // namespace StaffLook
