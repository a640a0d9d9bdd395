/*
 * Loads the tables of each language folder, checks them against one another and collects every
 * broken rule as an issue instead of stopping at the first. TableValidator::Run drives it:
 * LoadFolder fills one Folder per language through a shared Run, the Check functions read that
 * Folder, and each finding goes through Run::Report into one list, so the order of the calls is
 * the order of the output. A table that failed to load has already been reported, so a check that
 * needs it is skipped and does not flood the list with follow-up errors. Once the folders have
 * been checked one by one, each later folder is compared with the first, and the shared language
 * table comes last.
 */
#include "tools/validate/TableValidator.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/models/DecorationPartHindle.h"
#include "data/models/Dish.h"
#include "data/tables/AchievementData.h"
#include "data/tables/AdLevelData.h"
#include "data/tables/ClothData.h"
#include "data/tables/CropData.h"
#include "data/tables/DecorationData.h"
#include "data/tables/DecorationPartData.h"
#include "data/tables/DishData.h"
#include "data/tables/GuestData.h"
#include "data/tables/GuideData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/OnLineData.h"
#include "data/tables/PathTool.h"
#include "data/tables/PayAwardData.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/SelectionData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StaffData.h"
#include "data/tables/TableError.h"
#include "data/tables/TableJson.h"
#include "data/tables/TaskData.h"
#include "tools/validate/LanguageKeys.h"

// Row 0 is a real row, so only a negative row drops the "row N" part and makes the issue speak of
// the whole table.
std::string ValidationIssue::Text() const {
  std::string text = rule + ": " + file;
  if (row >= 0) text += " row " + std::to_string(row);
  return text + ": " + message;
}

namespace {

// Slot types each area's furniture maps (door front, dining hall, kitchen).
const std::map<Room, int> kSlotTypes = {{Room::OutDoor, 6}, {Room::HouseIn, 28}, {Room::kitchen, 7}};

// The effects a decoration can have that some clock of the game reads: the visitor rate, the
// guests' patience, the cooking time, the offline reward, and a dining table's own meal time
// (no clock reads a checkout, service, washing or cleaning speed, nor a meal time off a table).
bool SomeClockReads(DecorationFunc func, Room room, int type) {
  // The ranges pick the HouseIn slot types that are dining tables. DownMealTime on HouseIn type 7
  // therefore counts, while on HouseIn type 12, or in any other room, it does not.
  const bool diningTable = room == Room::HouseIn && ((type >= 5 && type <= 10) || (type >= 19 && type <= 26));
  return func == DecorationFunc::UpGuestSpeed || func == DecorationFunc::UpWaitTime ||
         func == DecorationFunc::DownCookTime || func == DecorationFunc::UpOfflineEarning ||
         (func == DecorationFunc::DownMealTime && diningTable);
}
// CheckStaff demands a row with exactly this id, so renaming the staff member in the table means
// changing it here too.
const char* const kCaishenStaff = "fwy_cs";  // the god of wealth's staff member, given after 50 visits
// The SignIn table must hold a whole multiple of this many rows.
constexpr int kSignInRound = 7;
// The Guest table needs more rows than this, so nine rows are the fewest that pass.
constexpr size_t kOrdinaryGuests = 8;


// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Ties the assets folder to the list of findings. The list is held by reference and belongs to the
// caller, so it must outlive this object; the folder path is a copy.
class Run {
 public:
  Run(const std::string& dir, std::vector<ValidationIssue>& issues) : dir_(dir), issues_(issues) {}

  void Report(const std::string& rule, const std::string& file, int row, const std::string& message) {
    issues_.push_back({rule, file, row, message});
  }

  // Nothing (and a "table" issue) when the file is missing or unusable.
  template <class T>
  std::optional<std::vector<T>> Load(const std::string& relative) {
    // Binary mode hands the parser the bytes as they are on disk, with no newline translation on
    // Windows.
    std::ifstream in(dir_ + "/" + relative, std::ios::binary);
    if (!in) {
      Report("table", relative, -1, "missing");
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      // The relative path goes along with the text, so parse errors can name the table. A
      // TableError becomes an issue carrying its own row, and the caller gets nullopt, just as for
      // a missing file.
      return ParseTable<T>(text.str(), relative);
    } catch (const TableError& e) {
      Report("table", relative, e.Row(), e.what());
      return std::nullopt;
    }
  }

 private:
  std::string dir_;
  std::vector<ValidationIssue>& issues_;
};

// One language folder's tables; a table that failed to load stays empty.
struct Folder {
  // Ends with a slash, because File() appends the table name directly to it.
  std::string root;  // "Data/EN/"
  std::optional<std::vector<RestaurantData>> levels;
  std::optional<std::vector<DishData>> dishes;
  std::optional<std::vector<DecorationPartData>> slots;
  std::optional<std::vector<DecorationData>> decorations;
  std::optional<std::vector<StaffData>> staff;
  std::optional<std::vector<GuestData>> guests;
  std::optional<std::vector<TaskData>> tasks;
  std::optional<std::vector<OnLineData>> online;
  std::optional<std::vector<PayAwardData>> packs;
  std::optional<std::vector<ClothData>> cloth;
  std::optional<std::vector<SignInData>> signIn;
  std::optional<std::vector<CropData>> crops;
  std::optional<std::vector<AchievementData>> achievements;
  std::optional<std::vector<SelectionData>> selection;
  std::optional<std::vector<GuideData>> guide;

  std::string File(const char* name) const { return root + name + ".json"; }
};

// Every table is loaded even when an earlier one fails, so one pass reports all unusable files of
// the folder.
Folder LoadFolder(Run& run, const std::string& root) {
  Folder f;
  f.root = root;
  f.levels = run.Load<RestaurantData>(f.File("Restaurant"));
  f.dishes = run.Load<DishData>(f.File("Dish"));
  f.slots = run.Load<DecorationPartData>(f.File("DecorationPart"));
  f.decorations = run.Load<DecorationData>(f.File("Decoration"));
  f.staff = run.Load<StaffData>(f.File("Staff"));
  f.guests = run.Load<GuestData>(f.File("Guest"));
  f.tasks = run.Load<TaskData>(f.File("Task"));
  f.online = run.Load<OnLineData>(f.File("OnlineAward"));
  f.packs = run.Load<PayAwardData>(f.File("PayAward"));
  f.cloth = run.Load<ClothData>(f.File("Cloth"));
  f.signIn = run.Load<SignInData>(f.File("SignIn"));
  f.crops = run.Load<CropData>(f.File("Crop"));
  f.achievements = run.Load<AchievementData>(f.File("Achievement"));
  f.selection = run.Load<SelectionData>(f.File("Selection"));
  f.guide = run.Load<GuideData>(f.File("Guide"));
  return f;
}

// Checks the link between staff and outfits from both sides: each outfit must name an existing
// staff member, and each staff member's outfits must exist and name that same member. Both tables
// are needed, so if either is absent nothing is checked.
void CheckOutfits(Run& run, const Folder& f) {
  if (!f.staff || !f.cloth) return;
  const std::string clothFile = f.File("Cloth");
  const std::string staffFile = f.File("Staff");
  std::map<std::string, const ClothData*> outfits;
  std::set<std::string> staffIds;
  for (const StaffData& s : *f.staff) staffIds.insert(s.id);
  for (size_t i = 0; i < f.cloth->size(); ++i) {
    const ClothData& c = (*f.cloth)[i];
    // The map points into the Cloth table, which must stay unchanged while the check runs. emplace
    // keeps the first row when an id occurs twice, so ownership is judged by that row.
    outfits.emplace(c.id, &c);
    if (!staffIds.count(c.staffId))
      run.Report("outfits", clothFile, int(i),
                 "outfit " + Quote(c.id) + " belongs to staff " + Quote(c.staffId) + ", which has no row");
  }
  for (size_t i = 0; i < f.staff->size(); ++i) {
    const StaffData& s = (*f.staff)[i];
    // Captures the row index and staff row of the current pass, so the default and the second
    // outfit go through the same two tests and get reported against the Staff table.
    auto check = [&](const std::string& id, const char* which) {
      auto it = outfits.find(id);
      if (it == outfits.end()) {
        run.Report("outfits", staffFile, int(i), std::string(which) + " outfit " + Quote(id) + " has no row");
      } else if (it->second->staffId != s.id) {
        run.Report("outfits", staffFile, int(i),
                   std::string(which) + " outfit " + Quote(id) + " belongs to " + Quote(it->second->staffId));
      }
    };
    // The default outfit is required, so even an empty id is looked up. The second outfit is
    // optional and an empty id there means there is none.
    check(s.defaultCloth, "default");
    if (!s.cloth.empty()) check(s.cloth, "second");
  }
}

void CheckStaff(Run& run, const Folder& f) {
  if (!f.staff) return;
  const std::string file = f.File("Staff");
  // Stays false until the row is met, so its absence can be reported once for the whole table
  // after the loop.
  bool caishen = false;
  for (size_t i = 0; i < f.staff->size(); ++i) {
    const StaffData& s = (*f.staff)[i];
    if (s.getType < 0 || s.getType > 3)
      run.Report("staff", file, int(i), "getType " + std::to_string(s.getType) + " is not 0..3");
    if (s.id == kCaishenStaff) {
      caishen = true;
      if (s.getType != 2)
        run.Report("staff", file, int(i), std::string(kCaishenStaff) + " must have getType 2");
    }
  }
  if (!caishen)
    run.Report("staff", file, -1, std::string("no row for ") + kCaishenStaff + " (the god of wealth's gift)");
}

// Works in two passes. The first judges each slot row and notes which types of each room have been
// met; the second walks kSlotTypes and reports the types that no row covered. Candidates are
// looked at only when the Decoration table loaded.
void CheckSlots(Run& run, const Folder& f) {
  if (!f.slots) return;
  const std::string file = f.File("DecorationPart");
  // Points into the Decoration table and keeps the first row of a repeated id.
  std::map<std::string, const DecorationData*> items;
  if (f.decorations)
    for (const DecorationData& d : *f.decorations) items.emplace(d.id, &d);
  std::map<Room, std::set<int>> seen;
  for (size_t i = 0; i < f.slots->size(); ++i) {
    const DecorationPartData& slot = (*f.slots)[i];
    const std::string where =
        "slot " + Quote(slot.part) + " (" + RoomName(slot.room) + " type " + std::to_string(slot.type) + ")";
    // A room absent from kSlotTypes has no type range to test against, so it gets one issue and is
    // left out of the range and duplicate tests.
    auto range = kSlotTypes.find(slot.room);
    if (range == kSlotTypes.end()) {
      run.Report("slot types", file, int(i), where + ": only OutDoor, HouseIn and kitchen have slots");
    } else {
      // The map holds counts, so the highest valid type is one less: OutDoor has 6 and accepts
      // 0..5.
      if (slot.type < 0 || slot.type >= range->second)
        run.Report(
            "slot types", file, int(i),
            where + ": type outside 0.." + std::to_string(range->second - 1) + ", which no furniture shows");
      // insert returns false in its second part when the type was already there, so the second and
      // later rows of a type are reported and the first is not.
      if (!seen[slot.room].insert(slot.type).second)
        run.Report("slot types", file, int(i), where + ": type used twice");
    }
    // Without the Decoration table every candidate would look as if it had no row; that table's
    // own load issue already tells the cause.
    if (!f.decorations) continue;
    for (size_t c = 0; c < slot.decorationes.size(); ++c) {
      const std::string& id = slot.decorationes[c];
      const std::string cell = where + " candidate " + std::to_string(c);
      if (id.empty()) {
        run.Report("slot candidates", file, int(i), cell + " is empty (every slot needs ten)");
        continue;
      }
      auto it = items.find(id);
      if (it == items.end()) {
        run.Report("slot candidates", file, int(i), cell + " " + Quote(id) + " has no decoration row");
      } else if (it->second->room != slot.room || Lower(it->second->part) != Lower(slot.part)) {
        run.Report(
            "slot candidates", file, int(i),
            cell + " " + Quote(id) + " is for " + RoomName(it->second->room) + " " + Quote(it->second->part));
      } else if (!SomeClockReads(it->second->decorationFunc, slot.room, slot.type)) {
        run.Report("slot effects", file, int(i),
                   cell + " " + Quote(id) + " has effect " + std::to_string(static_cast<int>(it->second->decorationFunc)) +
                       ", which nothing in the restaurant reads");
      }
    }
  }
  // Indexing seen creates an empty set for a room that had no rows at all, so such a room gets one
  // issue per type: a table without kitchen rows yields seven.
  for (const auto& [room, count] : kSlotTypes)
    for (int type = 0; type < count; ++type)
      if (!seen[room].count(type))
        run.Report("slot types", file, -1,
                   std::string(RoomName(room)) + " type " + std::to_string(type) + " has no slot row");
}

// Each item names the item that must come before it, and "0" marks the start of a chain. Every row
// is followed back on its own, so a loop is reported for each row that runs into it.
void CheckUnlocks(Run& run, const Folder& f) {
  if (!f.decorations) return;
  const std::string file = f.File("Decoration");
  std::map<std::string, std::string> unlockOf;
  // Built in full before the second loop, because a row may unlock after an item that stands
  // further down the table.
  for (const DecorationData& d : *f.decorations) unlockOf.emplace(d.id, d.unlock);
  for (size_t i = 0; i < f.decorations->size(); ++i) {
    const DecorationData& d = (*f.decorations)[i];
    if (d.unlock == "0") continue;
    if (!unlockOf.count(d.unlock)) {
      run.Report("unlock ids", file, int(i),
                 Quote(d.id) + " unlocks after " + Quote(d.unlock) + ", which has no row");
      // There is no chain to follow from here, so the loop test is skipped.
      continue;
    }
    // Following the chain must reach "0"; a loop would lock its items for good.
    std::set<std::string> visited = {d.id};
    // With A after B and B after A, checking A visits B, then comes to A again, fails to insert it
    // and reports the loop. The count test ends the walk at an id without a row, which is reported
    // at the row naming it, and keeps unlockOf[at] from adding entries. Each step must add a new
    // id, so the walk is bounded.
    for (std::string at = d.unlock; at != "0" && unlockOf.count(at); at = unlockOf[at]) {
      if (!visited.insert(at).second) {
        run.Report("unlock ids", file, int(i), Quote(d.id) + " is in an unlock loop");
        break;
      }
    }
  }
}

// Checks the length of the table, the numbering of its rows and that each reward can be resolved.
// The reward's type decides which table it is looked up in.
void CheckSignIn(Run& run, const Folder& f) {
  if (!f.signIn) return;
  const std::string file = f.File("SignIn");
  const size_t rows = f.signIn->size();
  // Zero needs its own test, because 0 % 7 is 0 and would pass. 14 rows are two whole weeks; 10
  // rows are reported.
  if (rows == 0 || rows % kSignInRound != 0)
    run.Report("sign-in", file, -1, std::to_string(rows) + " rows do not make whole weeks of seven");
  // A set stays empty when its table failed to load, so the tests below ask for the table itself
  // before they trust a missing id.
  std::set<std::string> staffIds, outfitIds;
  if (f.staff)
    for (const StaffData& s : *f.staff) staffIds.insert(s.id);
  if (f.cloth)
    for (const ClothData& c : *f.cloth) outfitIds.insert(c.id);
  for (size_t i = 0; i < rows; ++i) {
    const SignInData& r = (*f.signIn)[i];
    if (r.id != int(i))
      run.Report("sign-in", file, int(i), "id " + std::to_string(r.id) + " differs from the row number");
    // The order of the branches sorts the reward: two exact currency names first, then anything
    // that begins with "cloth" as an outfit id, and whatever is left as a staff id. Only
    // currencies have their amount checked. A staff id beginning with "cloth" would be taken for
    // an outfit.
    if (r.type == "硬币" || r.type == "粮票") {
      if (r.num <= 0) run.Report("sign-in", file, int(i), "currency reward of " + std::to_string(r.num));
    } else if (r.type.rfind("cloth", 0) == 0) {
      if (f.cloth && !outfitIds.count(r.type))
        run.Report("sign-in", file, int(i), "outfit " + Quote(r.type) + " has no row");
    } else if (f.staff && !staffIds.count(r.type)) {
      run.Report("sign-in", file, int(i),
                 "reward " + Quote(r.type) + " is no currency, outfit or staff member");
    }
  }
}

// First come the rules that hold for every pack, then those for particular rows. The latter
// address packs by position, which is why each type must equal its row number: moving a row would
// give its role to another pack.
void CheckPacks(Run& run, const Folder& f) {
  if (!f.packs) return;
  const std::string file = f.File("PayAward");
  const auto& packs = *f.packs;
  // Reports only when the condition fails. The message text is built at each call either way, so
  // it must be valid to build for good rows too.
  auto need = [&](size_t row, bool ok, const std::string& what) {
    if (!ok) run.Report("packs", file, int(row), what);
  };
  for (size_t i = 0; i < packs.size(); ++i) {
    const PayAwardData& p = packs[i];
    need(i, p.type == int(i), "type " + std::to_string(p.type) + " differs from the row number");
    need(i, p.getType >= 0 && p.getType <= 2, "getType " + std::to_string(p.getType) + " is not 0..2");
    // Both amounts must not be negative and at least one must be above zero, so a pack with 0
    // coins and 5 food passes.
    need(i, p.coinNum >= 0 && p.foodNum >= 0 && p.coinNum + p.foodNum > 0, "the pack gives nothing");
    // -1 would sell the pack without end: every pack keeps a daily limit.
    need(i, p.couldBuyTimes >= 1, "couldBuyTimes must be at least 1 (every pack has a limit)");
    // A pack that is neither a timed gift nor row 12 is earned by ads; with 0 ads needed
    // the count would never meet its goal.
    if (p.getTime <= 0 && i != 12) need(i, p.adTimes >= 1, "an ad-earned pack needs adTimes of at least 1");
    if (p.getType == 2) need(i, p.popTimes >= 1, "a discount pack needs popTimes of at least 1");
  }
  // These rows are used by number, so each must exist and have a getTime of 0 or less. A row
  // beyond the end is reported and skipped, since indexing it would read past the vector.
  for (size_t row : {1, 5, 12, 13, 15}) {
    if (row >= packs.size()) {
      run.Report("packs", file, -1,
                 "row " + std::to_string(row) + " is missing (the mall and the quota window use it)");
      continue;
    }
    need(row, packs[row].getTime <= 0, "must not be a timed gift (getTime 0)");
  }
  // Each of these tests guards its own row by size, as a short table has only been reported above,
  // not rejected.
  if (packs.size() > 1) need(1, packs[1].couldBuyTimes == 1, "its tip counts to 1: couldBuyTimes must be 1");
  if (packs.size() > 5) need(5, packs[5].couldBuyTimes >= 1, "its mask needs a limited couldBuyTimes");
  if (packs.size() > 12)
    need(12, packs[12].couldBuyTimes >= 1, "a one-time free gift needs a limited couldBuyTimes");
  if (packs.size() > 13)
    need(13, packs[13].getType == 2, "the Discount overlay belongs to it: getType must be 2");
}

// The task chain is linear: a task nobody can finish without a video would stop every
// later task for a player who never watches one. Staff rows other than getType 0 come
// only by video, visit or sign-in, so a task may name or count coin-hired staff only.
void CheckTasks(Run& run, const Folder& f) {
  if (!f.tasks || !f.staff) return;
  const std::string file = f.File("Task");
  std::map<std::string, int> getTypeOf;
  // Counts the staff rows with getType 0; the comparison adds 1 or 0. It is the most that an
  // OwnStaff task may ask for.
  int coinStaff = 0;
  for (const StaffData& s : *f.staff) {
    getTypeOf.emplace(s.id, s.getType);
    coinStaff += s.getType == 0;
  }
  for (size_t i = 0; i < f.tasks->size(); ++i) {
    const TaskData& t = (*f.tasks)[i];
    const std::string task = "task " + std::to_string(t.id);
    // For this type the target is a staff id. It must have a row, and that row must have getType
    // 0.
    if (t.type == TaskType::UnlockStaff) {
      auto it = getTypeOf.find(t.target);
      if (it == getTypeOf.end())
        run.Report("tasks", file, int(i), task + " asks for staff " + Quote(t.target) + ", who has no row");
      else if (it->second != 0)
        run.Report("tasks", file, int(i),
                   task + " asks for staff " + Quote(t.target) + ", whom coins cannot hire (getType " +
                       std::to_string(it->second) + ")");
    } else if (t.type == TaskType::OwnStaff) {
      const int wanted = std::atoi(t.target.c_str());
      if (wanted > coinStaff)
        run.Report("tasks", file, int(i),
                   task + " asks for " + std::to_string(wanted) + " staff members; coins hire " +
                       std::to_string(coinStaff));
    }
  }
}

// Crops are matched to seed weights by count, so after the crop rows themselves each restaurant
// level is checked for exactly one weight per crop. Adding a crop therefore means extending
// seedRate in every Restaurant row.
void CheckCrops(Run& run, const Folder& f) {
  if (!f.crops) return;
  const std::string file = f.File("Crop");
  if (f.crops->empty()) run.Report("crops", file, -1, "no crops");
  for (size_t i = 0; i < f.crops->size(); ++i) {
    const CropData& c = (*f.crops)[i];
    if (c.id != int(i))
      run.Report("crops", file, int(i), "id " + std::to_string(c.id) + " differs from the row index");
    // Zero is refused as well as negative values.
    if (c.ripeTime <= 0) run.Report("crops", file, int(i), "ripeTime must be above 0");
  }
  // The crop rows have been checked by now; only the weight comparison needs the Restaurant table.
  if (!f.levels) return;
  for (size_t i = 0; i < f.levels->size(); ++i) {
    size_t weights = (*f.levels)[i].seedRate.size();
    if (weights != f.crops->size())
      run.Report("seed weights", f.File("Restaurant"), int(i),
                 std::to_string(weights) + " weights for " + std::to_string(f.crops->size()) + " crops");
  }
}

// Each guest needs a usable order range and a figure. orderNum holds the lower and upper bound:
// 0..2 and 2..2 pass, 3..2 and -1..2 are reported.
void CheckGuests(Run& run, const Folder& f) {
  if (!f.guests) return;
  const std::string file = f.File("Guest");
  if (f.guests->size() <= kOrdinaryGuests)
    run.Report("guests", file, -1,
               std::to_string(f.guests->size()) +
                   " rows: 8 ordinary kinds and at least one special customer are needed");
  for (size_t i = 0; i < f.guests->size(); ++i) {
    const GuestData& g = (*f.guests)[i];
    if (g.orderNum[0] < 0 || g.orderNum[0] > g.orderNum[1])
      run.Report("guests", file, int(i),
                 "orderNum " + std::to_string(g.orderNum[0]) + ".." + std::to_string(g.orderNum[1]) +
                     " is no range");
    if (g.res.empty()) run.Report("guests", file, int(i), "no figure (res)");
  }
}

// Checks that the dishes a player starts with exist and can serve orders, then holds every dish's
// first-star profit between two limits taken from those starting dishes.
void CheckStartingMenu(Run& run, const Folder& f) {
  if (!f.dishes) return;
  const std::string file = f.File("Dish");
  // Points into the Dish table, which must not change while the map is in use.
  std::map<std::string, const DishData*> byId;
  for (const DishData& d : *f.dishes) byId.emplace(d.id, &d);
  bool drinkOrStaple = false;
  for (const std::string_view menuId : Dish::exitMenu) {
    const std::string id(menuId);
    auto it = byId.find(id);
    if (it == byId.end()) {
      run.Report("starting menu", file, -1, "starting dish " + Quote(id) + " has no row");
      // A missing starting dish has no group to look at, so it cannot count as the drink or
      // staple. If all are missing, the message below follows as well.
      continue;
    }
    DishSystem s = it->second->dishSystem;
    // One drink (JiuShui) or one staple (ZhuShi) among the starting dishes is enough.
    drinkOrStaple = drinkOrStaple || s == DishSystem::JiuShui || s == DishSystem::ZhuShi;
  }
  if (!drinkOrStaple) run.Report("starting menu", file, -1, "no drink or staple to complete guest orders");
  if (!byId.count(Dish::kGuideDish))
    run.Report("starting menu", file, -1, std::string("tutorial dish \"") + Dish::kGuideDish + "\" has no row");
  for (size_t i = 0; i < f.dishes->size(); ++i)
    if ((*f.dishes)[i].dishSystem == DishSystem::All)
      run.Report("starting menu", file, int(i), "All is a filter, not a cuisine group");

  // A guest may order any dish the player does not own, paid at its first-star price (the bill
  // halved): no first star may earn more than the best starting dish at its top star, or a few
  // lucky orders outweigh every other table of the first levels.
  // And a recipe bought never earns less at its first star than the best starting dish at its
  // own: orders draw from the whole menu, so a poorer recipe lowers what every table earns.
  int bestStart = 0, bestStartFirst = 0;
  for (const std::string_view menuId : Dish::exitMenu) {
    auto it = byId.find(std::string(menuId));
    // Already reported above, so here it is only passed over.
    if (it == byId.end()) continue;
    // Profit is the selling price less buyPrice; index 0 is the first star and index 4 the top
    // star. A dish bought at 10 and sold at 15 to 40 gives 5 at its first star and 30 at its top.
    // If it is the best starter, other dishes must earn from 5 to 30 at their first star.
    bestStart = std::max(bestStart, it->second->soldPrice[4] - it->second->buyPrice);
    bestStartFirst = std::max(bestStartFirst, it->second->soldPrice[0] - it->second->buyPrice);
  }
  for (size_t i = 0; i < f.dishes->size(); ++i) {
    const DishData& d = (*f.dishes)[i];
    const int firstStar = d.soldPrice[0] - d.buyPrice;
    if (firstStar > bestStart)
      run.Report("unowned dish", file, int(i),
                 "first-star profit " + std::to_string(firstStar) + " is above the best starting dish's top star (" +
                     std::to_string(bestStart) + ")");
    // The lower limit is the best of the starting dishes, so the weaker starters naturally lie
    // below it and are exempt. The upper limit applies to them too.
    const bool starter = std::find(Dish::exitMenu.begin(), Dish::exitMenu.end(), d.id) != Dish::exitMenu.end();
    if (!starter && firstStar < bestStartFirst)
      run.Report("recipe", file, int(i),
                 "first-star profit " + std::to_string(firstStar) + " is below the best starting dish's first star (" +
                     std::to_string(bestStartFirst) + ")");
  }
}

// The first place where two rows differ in anything but their texts (every string is a text
// here; the ids among them are compared by key): "" when they agree.
std::string FirstNumberDifference(const nlohmann::json& en, const nlohmann::json& other, const std::string& at) {
  if (en.is_string() && other.is_string()) return "";
  if (en.is_object() && other.is_object()) {
    for (auto it = en.begin(); it != en.end(); ++it) {
      const std::string field = at.empty() ? it.key() : at + "." + it.key();
      if (!other.contains(it.key())) return "field " + Quote(field) + " is missing";
      std::string d = FirstNumberDifference(it.value(), other.at(it.key()), field);
      if (!d.empty()) return d;
    }
    return "";
  }
  // Arrays of different length are not walked: they fall through to the comparison at the end,
  // which reports both in full.
  if (en.is_array() && other.is_array() && en.size() == other.size()) {
    for (size_t i = 0; i < en.size(); ++i) {
      std::string d = FirstNumberDifference(en[i], other[i], at + "[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
    return "";
  }
  // Also handles values of different kinds, such as a string against a number, which count as
  // different.
  if (en == other) return "";
  return "field " + Quote(at) + " is " + other.dump() + " where Data/EN has " + en.dump();
}

// Ids that key stored progress must be the same in every folder, or switching the
// language would lose or mix up the player's state; and so must every number (a price or a
// target that changed with the language would be a different game). `other` is checked
// against the English folder.
template <class T, class Key>
void CheckSameKeys(Run& run, const std::string& folder, const std::optional<std::vector<T>>& en,
                   const std::optional<std::vector<T>>& other, const std::string& file, Key key) {
  // The comparison has three stages: row count, keys, then numbers. Each stage runs only when the
  // one before it agreed, because later ones pair rows by position and would otherwise compare
  // unrelated rows.
  if (!en || !other) return;
  const std::string path = folder + file;
  if (en->size() != other->size()) {
    run.Report("folders agree", path, -1,
               std::to_string(other->size()) + " rows, Data/EN has " + std::to_string(en->size()));
    return;
  }
  // All differing keys are reported before giving up, so a swapped pair of rows shows up as two
  // issues.
  bool keysAgree = true;
  for (size_t i = 0; i < en->size(); ++i)
    if (key((*en)[i]) != key((*other)[i])) {
      keysAgree = false;
      run.Report("folders agree", path, int(i),
                 Quote(key((*other)[i])) + " where Data/EN has " + Quote(key((*en)[i])));
    }
  if (!keysAgree) return;
  // Turning both tables back into JSON lets one generic walk compare any row type without naming
  // its fields. The rows stand under "data", in table order.
  const nlohmann::json enRows = nlohmann::json::parse(TableToJson(*en)).at("data");
  const nlohmann::json otherRows = nlohmann::json::parse(TableToJson(*other)).at("data");
  for (size_t i = 0; i < enRows.size(); ++i) {
    const std::string d = FirstNumberDifference(enRows[i], otherRows[i], "");
    if (!d.empty()) run.Report("folders agree", path, int(i), d);
  }
}

// Picks a key for each table. Since the number comparison ignores strings, an id kept as text is
// compared only if it is part of the key chosen here; a new table must be added by hand.
void CheckFoldersAgree(Run& run, const Folder& en, const Folder& vn) {
  auto id = [](const auto& r) { return r.id; };
  auto number = [](const auto& r) { return std::to_string(r.id); };
  // Gives every row the same key, so for Restaurant only the row count and the numbers are
  // compared.
  auto none = [](const auto&) { return std::string(); };
  CheckSameKeys(run, vn.root, en.levels, vn.levels, "Restaurant.json", none);
  CheckSameKeys(run, vn.root, en.dishes, vn.dishes, "Dish.json", id);
  CheckSameKeys(run, vn.root, en.decorations, vn.decorations, "Decoration.json", id);
  // A slot has no id of its own, so room, part and type together identify it.
  CheckSameKeys(run, vn.root, en.slots, vn.slots, "DecorationPart.json", [](const DecorationPartData& p) {
    return std::string(RoomName(p.room)) + p.part + "#" + std::to_string(p.type);
  });
  CheckSameKeys(run, vn.root, en.staff, vn.staff, "Staff.json", id);
  CheckSameKeys(run, vn.root, en.cloth, vn.cloth, "Cloth.json", id);
  CheckSameKeys(run, vn.root, en.guests, vn.guests, "Guest.json", number);
  CheckSameKeys(run, vn.root, en.tasks, vn.tasks, "Task.json", number);
  CheckSameKeys(run, vn.root, en.online, vn.online, "OnlineAward.json", number);
  CheckSameKeys(run, vn.root, en.packs, vn.packs, "PayAward.json",
                [](const PayAwardData& p) { return std::to_string(p.type); });
  CheckSameKeys(run, vn.root, en.signIn, vn.signIn, "SignIn.json", number);
  CheckSameKeys(run, vn.root, en.crops, vn.crops, "Crop.json", number);
  CheckSameKeys(run, vn.root, en.achievements, vn.achievements, "Achievement.json", number);
  CheckSameKeys(run, vn.root, en.selection, vn.selection, "Selection.json", number);
  CheckSameKeys(run, vn.root, en.guide, vn.guide, "Guide.json", id);
}

// Goes from the keys the game uses to the table, so rows that no listed key refers to raise no
// issue. Every used key needs a row, a text in all three languages, and each of its placeholders
// in every text.
void CheckLanguage(Run& run) {
  const std::string file = "Data/Language.json";
  auto rows = run.Load<LanguageData>(file);
  // The result is not needed: loading alone reports a missing or unusable AdLevel table.
  run.Load<AdLevelData>("Data/AdLevel.json");
  if (!rows) return;
  std::map<std::string, const LanguageData*> byKey;
  for (const LanguageData& r : *rows) byKey.emplace(r.key, &r);
  for (const UsedLanguageKey& used : UsedLanguageKeys()) {
    auto it = byKey.find(used.key);
    if (it == byKey.end()) {
      run.Report("language keys", file, -1, "key " + Quote(used.key) + " is used by the game but has no row");
      continue;
    }
    // The map points into the rows vector, so the distance from its first element is the row
    // index. This holds only while rows is neither resized nor moved.
    int row = int(it->second - rows->data());
    const std::pair<const char*, const std::string*> columns[] = {{"sChinese", &it->second->sChinese},
                                                                  {"sEnglish", &it->second->sEnglish},
                                                                  {"sVietnamese", &it->second->sVietnamese}};
    for (const auto& [name, text] : columns) {
      if (text->empty()) {
        run.Report("language keys", file, row, "key " + Quote(used.key) + " has no " + name + " text");
        // An empty text would lack every placeholder too; one issue is enough.
        continue;
      }
      // Placeholders count from 0, so a key with 2 needs "{0" and "{1". The closing brace is left
      // out of the search, which also accepts a form such as "{0:N2}".
      for (int p = 0; p < used.placeholders; ++p)
        if (text->find("{" + std::to_string(p)) == std::string::npos)
          run.Report(
              "language keys", file, row,
              "key " + Quote(used.key) + " " + name + " lacks the placeholder {" + std::to_string(p) + "}");
    }
  }
}

}  // namespace

std::vector<ValidationIssue> TableValidator::Run() {
  // Must be declared before the Run below, which keeps a reference to it.
  std::vector<ValidationIssue> issues;
  ::Run run(assetsDir_, issues);
  std::vector<Folder> folders;
  for (const char* name : PathTool::kFolders) folders.push_back(LoadFolder(run, "Data/" + std::string(name) + "/"));
  for (const Folder* f = folders.data(); f != folders.data() + folders.size(); ++f) {
    CheckOutfits(run, *f);
    CheckStaff(run, *f);
    CheckSlots(run, *f);
    CheckUnlocks(run, *f);
    CheckSignIn(run, *f);
    CheckPacks(run, *f);
    CheckTasks(run, *f);
    CheckCrops(run, *f);
    CheckGuests(run, *f);
    CheckStartingMenu(run, *f);
  }
  // Folder 0 is the yardstick, and the messages call it Data/EN, so kFolders has to list the
  // English folder first.
  for (size_t i = 1; i < folders.size(); ++i) CheckFoldersAgree(run, folders[0], folders[i]);
  CheckLanguage(run);
  return issues;
}
