#pragma once
// The backyard: the farm plots (their logic is the farm's), the seed chooser, the seed
// vendor and the thief who comes for crops.
//
// Template component "Backyard": { "room": "Backyard", "initPos": ... }. Plots are the
// nodes "Land1".. under the strip; "SeedPanel" and "SeedPanel/SeedSelect" the chooser.
// Button "BtnKitchen".
#include <vector>

#include "sim/rooms/BaseRoom.h"

class Backyard : public BaseRoom {
 public:
  std::vector<eng::Node*> lands;
  eng::Node* seedPanel = nullptr;
  eng::Node* seedSelect = nullptr;
  bool isUnlock = false;
  float thiefTimer = 0.0f;
  static constexpr float thiefTime = 240.0f;

  Backyard() { room = Room::Backyard; }
  void OnInit() override;
  void OnOpen(float time) override;
  bool HasMoyu() override;
  // The restaurant reached level index 1.
  void OnUnlock();
  // Starts the planting-charge recovery (one every 60 s up to 20) unless it runs already.
  void SeedTimeCountdown();
  bool SeedRecoveryRunning() const { return seedRecovery_.id != 0; }
  void Btn_Kitchen();

 protected:
  void Bind() override;
  void Update() override;

 private:
  eng::RoutineHandle seedRecovery_;
};
