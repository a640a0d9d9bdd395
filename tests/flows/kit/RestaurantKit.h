#pragma once
// A whole restaurant built in code for tests and benchmarks: the shipped catalogues on a
// fresh memory store, the door-front and hall walk grids, fourteen dining tables with
// seats and bubbles, both benches, six rubbish spots, a figure for every staff row, the
// managers and the coin collector; driven by a headless runner at 60 frames a second.
//
//   KitOptions options;
//   options.hire = {"fwy_fw1"};
//   RestaurantKit kit(options);
//   kit.Start();                              // binds the staff; the simulation runs
//   kit.Run(30);                              // seconds of game time
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Vec2.h"

class BaseStaff;
class CoinCollect;
class OrderMgr;
class PathHouseMgr;
class PathOutMgr;
class PathPoint;
class Rubbish;
class RubbishMgr;
class StaffMgr;
class Table;
class TableWait;

struct KitOptions {
  // Staff rows hired (level 0) in the store before the catalogues load.
  std::vector<std::string> hire;
  // Further store values written before the catalogues load.
  std::map<std::string, int> ints;
  uint64_t seed = 1;
  // Every dining table and bench slot gets its first decoration (else the fresh
  // profile's: two tables and one bench).
  bool unlockAll = false;
  // The rubbish tutorial counts as passed (cleaners sweep, meals leave rubbish).
  bool rubbishGuidePassed = true;
};

class RestaurantKit {
 public:
  explicit RestaurantKit(KitOptions options = {});
  ~RestaurantKit();
  RestaurantKit(const RestaurantKit&) = delete;
  RestaurantKit& operator=(const RestaurantKit&) = delete;

  // Empties every process-wide instance the actors touch (store, profile, catalogues,
  // hooks, counters, the simulation flag) and seeds the game's random.
  static void ResetWorld(uint64_t seed);

  // Binds the staff figures to their rows and lets the simulation run.
  void Start();
  void Run(double seconds) { runner.RunSeconds(seconds); }
  void Frames(int n) { runner.Step(n); }
  // Steps until `done` holds, at most `seconds` of game time; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  eng::Engine engine;
  eng::HeadlessRunner runner{engine};

  OrderMgr* orders = nullptr;
  StaffMgr* staff = nullptr;
  RubbishMgr* rubbish = nullptr;
  CoinCollect* coins = nullptr;
  PathHouseMgr* hall = nullptr;
  PathOutMgr* street = nullptr;
  std::vector<Table*> tables;  // 6 of the first layout, then 8 of the second
  std::vector<TableWait*> benches;
  std::vector<Rubbish*> spots;
  std::map<std::string, BaseStaff*> figures;  // by staff id

  // A hall way point by cell.
  PathPoint* HallPoint(int x, int y) const;
  PathPoint* StreetPoint(int x, int y) const;

 private:
  void Build();
  void BuildStreet(eng::Node* content);
  void BuildHall(eng::Node* content);
  void BuildTable(eng::Node* parent, int index, bool second, int cellX, int cellY);
  void BuildStaff(eng::Node* hallStaff, eng::Node* kitchenStaff, eng::Node* doorStaff);
  void BindSlots();
  KitOptions options_;
};
