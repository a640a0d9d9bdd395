#pragma once
// Hiring and upgrading staff. `Upgrade` is the one call a tap, a press-and-hold repeat and
// the balance bot go through: it checks, charges, grants and stores, in that order, and
// grants nothing unless the charge went through.
class StaffHindle;

enum class StaffDeal {
  Done = 0,
  Short = 1,       // the coins do not cover the price: nothing changed
  NotForCoins = 2,  // joins by an advertisement, the god of wealth or the sign-in
  Top = 3,         // already at the top level
  Unknown = 4,     // no staff member
};

class StaffShop {
 public:
  // Coin hires and upgrades since the app started (not stored); every fifth requests an
  // interstitial advertisement.
  static inline int m_StaffCount = 0;

  // Hires (level -1 -> 0) or upgrades `staff` with coins.
  static StaffDeal Upgrade(StaffHindle* staff);
  // One level for a member already paid for (coins charged, or an advertisement watched),
  // with everything that follows at once: the figure in the restaurant, head counts,
  // scores, task and achievement counts, red dots; stored before it returns.
  static void Grant(StaffHindle& staff);
  // Tier of the border and role pictures: 0 not hired, 1 levels 0-3, 2 levels 4-8, 3 at 9.
  static int Tier(int level);
  // Whether the detail window offers a hire or an upgrade for this member now.
  static bool CanUpgrade(const StaffHindle& staff);
};
