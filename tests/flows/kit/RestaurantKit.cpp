/*
 * Sets up the process-wide state, then a scene tree on top of it, in an order the steps depend on.
 * The constructor resets that state, writes the store values, loads the catalogues, builds the
 * tree under a switched-off root, steps one frame and only then ties decoration slots to tables
 * and benches. The simulation stays off until Start turns on the shared ScriptMain flag. The
 * builders are linked by lookups: the street and hall create the "Staff" nodes that the figures go
 * under, and the push order of `tables` and `benches` decides which slot each one gets.
 */
#include "tests/flows/kit/RestaurantKit.h"

#include <functional>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/ModelHooks.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "data/tables/PathTool.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/Cashier.h"
#include "sim/staff/Chef.h"
#include "sim/staff/Cleaner.h"
#include "sim/staff/StaffMgr.h"
#include "sim/staff/Waiter.h"
#include "sim/staff/Washer.h"
#include "sim/staff/YingBing.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableCommon.h"
#include "sim/tables/TableInterval.h"
#include "sim/tables/TableWait.h"

namespace {

// Distance between neighbouring way points. Grid cells, tables, benches and rubbish spots are all
// placed with it, so cell (3, 2) lies at (300, 200) in its room's content.
constexpr float kCell = 100.0f;
// Highest cell indices, not counts: the loops include them, so the hall gets 13 × 7 way points and
// the street 11 × 2.
constexpr int kHallW = 12, kHallH = 6;  // hall cells 0..12 × 0..6
constexpr int kStreetW = 10, kStreetH = 1;

// The size goes on the node itself, so a call on a table's or bench's own node sizes that whole
// node, not a child picture.
eng::Image* AddImage(eng::Node* n, const std::string& sprite, eng::Vec2 size = {80, 80}) {
  n->SetSizeDelta(size);
  auto* image = n->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  return image;
}

PathPoint* AddPoint(eng::Node* grid, int x, int y, int sort) {
  eng::Node* n = grid->CreateChild("p");
  n->SetAnchoredPosition({x * kCell, y * kCell});
  auto* p = n->AddComponent<PathPoint>(GridCell{x, y}, sort);
  p->SetName();
  return p;
}

}  // namespace

// One kit at a time: building a second one in the same process runs this again and wipes the state
// the first still works on. The random is seeded last, after the resets, so each run begins at the
// start of the seed's sequence.
void RestaurantKit::ResetWorld(uint64_t seed) {
  eng::Prefs::ResetForTests();
  PlayerInfo::ResetForTests();
  DataManager::ResetForTests();
  ModelHooks::ResetForTests();
  PathTool::ResetForTests();
  ActorHooks::ResetForTests();
  SimStats::Reset();
  ResPath::ResetForTests();
  PoolManager::ResetForTests();
  SDK_GA_Manager::ResetForTests();
  ScriptMain::isUpdate = false;
  eng::Random::Seed(seed);
}

// The parameter is moved into options_, so the body must read options_ and not `options`.
RestaurantKit::RestaurantKit(KitOptions options) : options_(std::move(options)) {
  ResetWorld(options_.seed);
  for (const std::string& id : options_.hire) eng::Prefs::SetInt("Staff_Level" + id, 0);
  // Written after the hires, so an entry here wins: with "fwy_fw1" hired and "Staff_Levelfwy_fw1"
  // set to 3 in `ints`, the store holds 3.
  for (const auto& [key, value] : options_.ints) eng::Prefs::SetInt(key, value);
  DataManager::Init();
  if (options_.unlockAll) {
    // Covers the slots of every area, not just tables and benches. A slot that is already unlocked
    // keeps its decoration; a locked one needs at least one entry in its list.
    for (const DecorationPart::Slots* slots : DataManager::GetModle<DecorationPart>().data)
      for (DecorationPartHindle* slot : *slots)
        if (!slot->IsUnlock()) slot->SetDecoration(slot->data.decorationes[0]);
  }
  Build();
  runner.Step();  // Awake and Start of everything
  BindSlots();
  // Set after the first frame, so the option has the last word over whatever waking left in the
  // flag.
  rubbish->isGuidePass = options_.rubbishGuidePassed;
}

// The flag outlives the kit; left on, it would still be set for whatever runs next in the process.
// The rest of the shared state stays until the next ResetWorld.
RestaurantKit::~RestaurantKit() { ScriptMain::isUpdate = false; }

// The staff are bound before the flag goes on, so no frame runs the simulation with unbound
// figures.
void RestaurantKit::Start() {
  staff->OnInit();
  ScriptMain::isUpdate = true;
}

bool RestaurantKit::RunUntil(const std::function<bool()>& done, double seconds) {
  // The fraction is cut off and one frame added, so the budget is never short: at 60 frames a
  // second, 0.51 s is 30.6 frames and gives 31. Zero seconds still allows one frame.
  return runner.StepUntil(done, static_cast<int64_t>(seconds / runner.FrameSeconds()) + 1);
}

PathPoint* RestaurantKit::HallPoint(int x, int y) const { return hall->PointAt({x, y}); }
PathPoint* RestaurantKit::StreetPoint(int x, int y) const { return street->PointAt({x, y}); }

void RestaurantKit::Build() {
  eng::Scene& scene = engine.GetScene();
  eng::Node* root = scene.CreateNode("GameScene");
  // Built switched off, like a template, so every component wakes with its scene values set.
  root->SetActive(false);
  root->SetSizeDelta({1080, 1920});
  orders = root->AddComponent<OrderMgr>();
  staff = root->AddComponent<StaffMgr>();
  rubbish = root->AddComponent<RubbishMgr>();

  eng::Node* rooms = root->CreateChild("Rooms");
  eng::Node* door = rooms->CreateChild("OutDoor");
  // The rooms stand 2000 apart, further than either grid is wide (the street covers -2000 to
  // -1000, the hall 0 to 1200), so their actors don't overlap.
  door->SetAnchoredPosition({-2000, 0});
  eng::Node* doorContent = door->CreateChild("Content");
  BuildStreet(doorContent);

  eng::Node* house = rooms->CreateChild("HouseIn");
  eng::Node* houseContent = house->CreateChild("Content");
  BuildHall(houseContent);

  eng::Node* kitchen = rooms->CreateChild("kitchen");
  kitchen->SetAnchoredPosition({2000, 0});
  eng::Node* kitchenStaff = kitchen->CreateChild("Content")->CreateChild("Staff");

  // Must follow BuildStreet and BuildHall, which create the two "Staff" nodes looked up here by
  // name.
  BuildStaff(houseContent->FindChild("Staff"), kitchenStaff, doorContent->FindChild("Staff"));

  eng::Node* collector = root->CreateChild("CoinCollect");
  coins = collector->AddComponent<CoinCollect>();
  eng::Node* coinIcon = collector->CreateChild("CoinIcon");
  coins->icons[0] = AddImage(coinIcon, "icon_coin", {60, 60});
  eng::Node* ticketIcon = collector->CreateChild("TicketIcon");
  coins->icons[1] = AddImage(ticketIcon, "icon_money", {60, 60});
  coins->SetTarget(Currency::Coin, eng::Vec3{-400, 900, 0});
  coins->SetTarget(Currency::Money, eng::Vec3{0, 900, 0});
  // Whatever a component reads on waking has to be set above this line; work on woken components,
  // such as BindSlots, waits until after the first frame.
  root->SetActive(true);
}

void RestaurantKit::BuildStreet(eng::Node* content) {
  eng::Node* grid = content->CreateChild("PathOut");
  street = grid->AddComponent<PathOutMgr>();
  // The bounds start one column left of the first way point; no point is made in column -1.
  street->min = {-1, 0};
  street->mapSize = {kStreetW, kStreetH};
  // Row 0 gets sort -9 and row 1 gets -8, both below the hall's lowest, 0.
  for (int y = 0; y <= kStreetH; ++y)
    for (int x = 0; x <= kStreetW; ++x) AddPoint(grid, x, y, -9 + y);
  // The root is still off, so the grid has not woken by itself. This has to come after the last
  // AddPoint and before the first StreetPoint lookup.
  street->EnsureReady();
  // Three corners of the grid are spawn points; the fourth, (10, 1), is the door.
  street->spwanPoint = {StreetPoint(0, 0), StreetPoint(kStreetW, 0), StreetPoint(0, 1)};
  street->centerPoint = StreetPoint(5, 0);
  street->doorPoint = StreetPoint(kStreetW, 1);
  street->initPoint = {StreetPoint(2, 0), StreetPoint(3, 0), StreetPoint(4, 0)};

  eng::Node* guests = content->CreateChild("Guests");
  orders->outGuestParent = guests;
  content->CreateChild("Staff");

  for (int b = 0; b < 2; ++b) {
    eng::Node* n = content->CreateChild("table" + std::to_string(b + 1));
    // The benches stand at x 300 and 700, y 160, each 60 units above its closePoint in row 1, at
    // (3, 1) and (7, 1).
    n->SetAnchoredPosition({(3 + 4 * b) * kCell, 1.6f * kCell});
    auto* bench = n->AddComponent<TableWait>();
    bench->table = AddImage(n, "bench", {240, 60});
    for (int s = 0; s < 4; ++s) {
      eng::Node* seat = n->CreateChild("wait" + std::to_string(s + 1));
      // The four seats fall at x -90, -30, 30 and 90, centred on the bench.
      seat->SetAnchoredPosition({-90.0f + 60.0f * s, 20});
      bench->sitPos.push_back(seat);
      eng::Node* stool = n->CreateChild("stool" + std::to_string(s + 1));
      bench->stoolDown.push_back(AddImage(stool, "stool", {50, 40}));
    }
    bench->closePoint = StreetPoint(3 + 4 * b, 1);
    benches.push_back(bench);
  }
  orders->waitTables = benches;
  eng::Node* tip = content->CreateChild("FullTip");
  AddImage(tip, "full_tip");
  tip->SetActive(false);
  orders->fullTip = tip;
}

void RestaurantKit::BuildHall(eng::Node* content) {
  eng::Node* grid = content->CreateChild("PathHouse");
  hall = grid->AddComponent<PathHouseMgr>();
  hall->min = {-1, 0};
  hall->max = {kHallW, kHallH};
  // Rows nearer the bottom draw above the rows further up.
  for (int y = 0; y <= kHallH; ++y)
    for (int x = 0; x <= kHallW; ++x) AddPoint(grid, x, y, kHallH - y);
  // Needed before any HallPoint call, including those BuildTable makes for each table.
  hall->EnsureReady();
  hall->goOutPoint = HallPoint(0, 0);
  hall->takePoint = HallPoint(kHallW, 0);

  eng::Node* tablesNode = content->CreateChild("Tables");
  // The first layout must be built before the second, since BindSlots counts on it filling
  // tables[0] to tables[5]. Its columns are 1, 3, 5, 7, 9 and 11, in row 2.
  for (int i = 0; i < 6; ++i) BuildTable(tablesNode, i, false, 1 + 2 * i, 2);
  // Six of these repeat the columns above in row 5. The last two go to row 4: i = 6 gives column
  // 2, and i = 7 gives 2 + 2 * 1 * 4 = 10. They become tables[6] to tables[13].
  for (int i = 0; i < 8; ++i)
    BuildTable(tablesNode, i, true, (i < 6 ? 1 + 2 * i : 2 + 2 * (i - 6) * 4), i < 6 ? 5 : 4);
  orders->tables = tables;

  eng::Node* spotsNode = content->CreateChild("Rubbish");
  for (int i = 0; i < 6; ++i) {
    eng::Node* n = spotsNode->CreateChild("Rubbish" + std::to_string(i + 1));
    // Spots lie at x 50, 250, up to 1050, halfway between way-point rows 3 and 4.
    n->SetAnchoredPosition({(2 * i + 0.5f) * kCell, 3.5f * kCell});
    auto* spot = n->AddComponent<Rubbish>();
    spot->icon = AddImage(n, "rubbish1", {60, 60});
    eng::Node* border = n->CreateChild("Border");
    spot->border = AddImage(border, "rubbish1_border", {64, 64});
    eng::Node* sweep = n->CreateChild("Sweep");
    AddImage(sweep, "broom", {60, 60});
    spot->animator = sweep;
    spots.push_back(spot);
  }
  rubbish->rubbish = spots;

  eng::Node* guests = content->CreateChild("Guests");
  eng::Node* entry = guests->CreateChild("GuestEntry");
  // Children inherit this shift of half a cell: cell (0, 0) is at (50, 0) in the entry's own
  // space.
  entry->SetAnchoredPosition({-0.5f * kCell, 0});
  orders->guestParent = entry;
  content->CreateChild("Staff");
}

// `index` counts within one layout and sets only the name and the service side; the place in
// `tables` comes from the order of the calls.
void RestaurantKit::BuildTable(eng::Node* parent, int index, bool second, int cellX, int cellY) {
  const std::string name = (second ? "TableInterval" : "TableCommon") + std::to_string(index + 1);
  eng::Node* n = parent->CreateChild(name);
  // The table sits up and to the right of its cell, while its way point stays on the cell: cell
  // (1, 2) puts the table at (150, 240) and the point at (100, 200).
  n->SetAnchoredPosition({cellX * kCell + 50, cellY * kCell + 40});
  BaseTable* base = nullptr;
  if (second) {
    auto* t = n->AddComponent<TableInterval>();
    t->table = AddImage(n, "table", {160, 80});
    for (int s = 0; s < 8; ++s) {
      eng::Node* stool = n->CreateChild("stool" + std::to_string(s + 1));
      t->stools.push_back(AddImage(stool, "stool", {30, 30}));
      eng::Node* seat = n->CreateChild("sit" + std::to_string(s + 1));
      // x runs from -70 to 70 in steps of 20, so seats 1 to 4 fill the left half of the upper side
      // and seats 5 to 8 the right half of the lower side.
      seat->SetAnchoredPosition({-70.0f + 20.0f * s, s < 4 ? 40.0f : -40.0f});
      t->sitPos.push_back(seat);
    }
    base = t;
  } else {
    auto* t = n->AddComponent<TableCommon>();
    t->table = AddImage(n, "table", {120, 80});
    for (int s = 0; s < 4; ++s) {
      const bool up = s < 2;
      // Numbering runs on across the sides: up1, up2, down3, down4. sitPos keeps the same order,
      // upper pair first.
      eng::Node* stool = n->CreateChild(std::string(up ? "up" : "down") + std::to_string(s + 1));
      (up ? t->stoolUp : t->stoolDown).push_back(AddImage(stool, "stool", {30, 30}));
      eng::Node* seat = n->CreateChild(std::string(up ? "sit_up" : "sit_down") + std::to_string(s + 1));
      seat->SetAnchoredPosition({s % 2 ? 30.0f : -30.0f, up ? 45.0f : -45.0f});
      t->sitPos.push_back(seat);
    }
    base = t;
  }
  (void)base;
  // Table's own `table` link is not set here, yet BindSlots follows it, so it must be filled in by
  // the end of the first frame.
  auto* table = n->AddComponent<Table>();
  eng::Node* spot = n->CreateChild("Service");
  spot->SetAnchoredPosition({index % 2 ? 70.0f : -70.0f, -30});
  table->serviceTra = spot;
  table->clothPathPoint = HallPoint(cellX, cellY);
  eng::Node* bubbles = n->CreateChild("Bubbles");
  bubbles->SetAnchoredPosition({0, 80});
  // The order is the index into stateObjs, so moving a name changes which state shows that bubble.
  static const char* kBubbles[] = {"OrderPop", "MealPop", "BillPop", "CleanPop"};
  for (int b = 0; b < 4; ++b) {
    eng::Node* bubble = bubbles->CreateChild(kBubbles[b]);
    AddImage(bubble, "icon_clean_bg", {70, 70});
    AddImage(bubble->CreateChild("Icon"), "icon", {50, 50});
    table->stateObjs[b] = bubble;
  }
  table->foodIcon = AddImage(n->CreateChild("Food"), "can1_1", {60, 40});
  eng::Node* eaten = n->CreateChild("EatObj");
  AddImage(eaten, "plates", {60, 40});
  table->eatObj = eaten;
  tables.push_back(table);
}

void RestaurantKit::BuildStaff(eng::Node* hallStaff, eng::Node* kitchenStaff, eng::Node* doorStaff) {
  int hallSlot = 0, kitchenSlot = 0;
  for (const StaffHindle* row : DataManager::GetModle<Staff>().data) {
    const std::string& type = row->data.type;
    // A new staff type has to be added both here and in the chain below; otherwise its figure
    // lands in the hall as a YingBing.
    eng::Node* parent = type == "Chef" || type == "Washer" ? kitchenStaff
                        : type == "YingBing"               ? doorStaff
                                                           : hallStaff;
    eng::Node* n = parent->CreateChild(row->data.id);
    n->SetSizeDelta({120, 200});
    BaseStaff* figure = nullptr;
    if (type == "Waiter")
      figure = n->AddComponent<Waiter>();
    else if (type == "Cashier")
      figure = n->AddComponent<Cashier>();
    else if (type == "Cleaner")
      figure = n->AddComponent<Cleaner>();
    else if (type == "Chef")
      figure = n->AddComponent<Chef>();
    else if (type == "Washer")
      figure = n->AddComponent<Washer>();
    else
      figure = n->AddComponent<YingBing>();
    if (parent == hallStaff) {
      // Home: along the right-hand wall, near the pass.
      const int cx = kHallW - hallSlot % 3, cy = hallSlot / 3;
      // Three to a row from the right: slots 0, 1, 2 take cells (12, 0), (11, 0), (10, 0), and
      // slot 3 starts again at (12, 1). The 22nd figure would stand above the top row.
      n->SetAnchoredPosition({cx * kCell, cy * kCell});
      ++hallSlot;
    } else {
      // Kitchen and door figures share one counter, so a door figure that follows two kitchen ones
      // stands at x 300 in its own room.
      n->SetAnchoredPosition({kitchenSlot++ * 150.0f, 0});
    }
    figure->staffId = row->data.id;
    eng::Node* bubble = n->CreateChild("Popo");
    bubble->SetAnchoredPosition({0, 150});
    figure->popo = AddImage(bubble, "popo0", {70, 70});
    if (auto* chef = dynamic_cast<Chef*>(figure)) chef->workOnObj = n->CreateChild("Wok");
    if (auto* washer = dynamic_cast<Washer*>(figure)) washer->workOnObj = n->CreateChild("Bubbles");
    // Keyed by id: were two rows to share one, both figures would exist but only the later would
    // be found here.
    figures[row->data.id] = figure;
  }
}

// Slot types number the places within a room, so type 5 is the first table in the house but the
// second bench at the door. Other types are passed over, and so is a room without slots.
void RestaurantKit::BindSlots() {
  DecorationPart& parts = DataManager::GetModle<DecorationPart>();
  if (const DecorationPart::Slots* house = parts.Area(Room::HouseIn)) {
    for (DecorationPartHindle* slot : *house) {
      const int type = slot->data.type;
      if (type >= 5 && type <= 10) tables[type - 5]->table->Init(slot);
      // The second layout follows the six tables of the first: type 19 is tables[6], type 21 is
      // tables[8] and type 26 is tables[13].
      if (type >= 19 && type <= 26) tables[6 + type - 19]->table->Init(slot);
    }
  }
  if (const DecorationPart::Slots* door = parts.Area(Room::OutDoor)) {
    for (DecorationPartHindle* slot : *door) {
      const int type = slot->data.type;
      if (type == 4 || type == 5) benches[type - 4]->Init(slot);
    }
  }
}
