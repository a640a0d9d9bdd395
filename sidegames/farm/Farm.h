#pragma once
// The backyard's farm: its plots, the seed chooser and the quick sow with a planting charge.
// Sits beside the Backyard room component, which calls it through the rooms' hooks.
//
// Made on the backyard's root by Attach when the backyard starts, which also gives the
// room's plain nodes their parts: each plot "Land1".. a Land, each "SeedItem1".. of the
// chooser a CropItem. The chooser is the room's "SeedPanel" (a full-screen catcher whose
// tap cancels) with its frame "SeedSelect" and a "Close" button.
#include <vector>

#include "engine/core/Component.h"

class Backyard;
class CropHindle;
class CropItem;
class Land;
class SaleMan;
class Thief;

class Farm : public eng::Component {
 public:
  static Farm* Inst;
  static constexpr int kChargeCap = 20;

  Backyard* backyard = nullptr;
  std::vector<Land*> lands;
  std::vector<CropItem*> seedItems;
  eng::Node* seedPanel = nullptr;
  eng::Node* seedSelect = nullptr;
  Land* selectLand = nullptr;
  SaleMan* saleMan = nullptr;  // on the room's "SaleMan" node
  Thief* thief = nullptr;      // on the room's "Thief" node

  // The farm of a backyard node (made on first call), started.
  static Farm* Attach(eng::Node* backyardNode);
  // Start-up (from the backyard's OnInit): every plot's record, every seed item.
  void OnInit();
  // The backyard is open to farming (level index above 0).
  bool IsUnlock() const;

  // A plot was tapped to sow: the chooser opens beside it.
  void OnSeed(Land* land);
  // The chosen seed is sown on the selected plot and one seed of it is spent.
  void OnSeedType(CropItem* seed);
  // A planting charge sows `crop` on the first empty plot; no seed is spent. False when
  // no plot is empty.
  bool OnNewSeedType(CropHindle* crop);
  void Btn_SeedCancel();
  // A plot the thief can raid (holds a crop, not gold beans), drawn at random; or nullptr.
  Land* GetCropLand();
  bool HasCropLand() const;
  Land* FirstFreeLand() const;
  bool AnyReap() const;
  void RefreshSeedItems();
  void OnTipUpdate();

  // The quick-sow button: a charge plants a random crop on the first empty plot (not before
  // the farm opens, as a plot's own tap).
  enum class QuickSow { Planted, NoPlot, NoCharge, Locked };
  QuickSow SowWithCharge();
  // The crop row a charge plants for a uniform draw u: 0 (30 %), 1 (25 %), 2 (20 %),
  // 3 (15 %), 4 (10 %).
  static int FreeCropIndex(float u);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind();
  bool bound_ = false;
};
