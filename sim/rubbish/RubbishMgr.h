#pragma once
// The rubbish spots: a piece shows every 120 s of running simulation and sometimes after a
// meal; cleaners ask here for a piece to sweep. Before the rubbish tutorial is passed only
// its own spot (the sixth) shows, and cleaners leave it.
//
// Template component "RubbishMgr": { "rubbish": [<nodes with a Rubbish, the sixth the
//   tutorial spot>] }; left empty, the spots are the Rubbish components found in the scene,
//   in tree order.
#include <vector>

#include "engine/core/Component.h"

class Rubbish;

class RubbishMgr : public eng::Component {
 public:
  static RubbishMgr* Inst;
  static constexpr float spawnTime = 120.0f;
  static constexpr int kGuideSpot = 5;

  std::vector<Rubbish*> rubbish;
  float spawnTimer = 0;
  bool isGuidePass = false;

  void SpawnRubbish();
  // A lying piece for a cleaner, chosen at random (one already taken may come again).
  Rubbish* GetRubbish();
  int RubbishCount();
  // A random lying piece, else a random spot (where the inspector walks).
  Rubbish* GetCheckPoint();

  void EnsureSpots();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool listed_ = false;
};
