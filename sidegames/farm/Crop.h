#pragma once
// The crops of the farm: one handle per row of the "Crop" table with the seeds the player
// owns ("Seed_Num" + id), and the weighted draw the seed vendor stocks his cart with.
#include <memory>
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/CropData.h"

class CropHindle {
 public:
  explicit CropHindle(CropData row);
  CropData data;

  int SeedNum() const { return seedNum_; }
  // Stored at once; never below 0.
  void SetSeedNum(int value);
  // The restaurant's stored level index reaches the crop's star level less one.
  bool IsUnlock() const;

 private:
  int seedNum_ = 0;
};

class Crop : public Modle {
 public:
  std::vector<CropHindle*> crops;  // table order; a row's id is its index

  void Init() override;
  // `num` crops drawn one by one with the current level's seedRate weights; a draw that
  // no weight reaches gives the first crop.
  std::vector<CropHindle*> GetCrop(int num) const;
  // The row of `id`, or nullptr.
  CropHindle* Find(int id) const;
  // Index of the crop a weight list picks for a uniform draw u in [0, 1].
  static int PickIndex(const std::vector<float>& weights, float u);

 private:
  std::vector<std::unique_ptr<CropHindle>> owned_;
};
