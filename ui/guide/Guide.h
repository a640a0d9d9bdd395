#pragma once
// The authored tutorial guides and which of them the player has finished. Each guide is a
// named list of steps (table "Guide"); finishing or skipping one is stored as
// "Guide_Pass" + its id = 1 and is never shown again; the last step shown is kept as
// "Guide_Step" + its id.
#include <map>
#include <string>
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/GuideData.h"

class GuideHindle {
 public:
  explicit GuideHindle(GuideData row);
  GuideData data;
  std::string PassIndex;  // "Guide_Pass" + id
  std::string StepIndex;  // "Guide_Step" + id
  bool IsPass() const { return isPass; }
  // Stored at once.
  void SetIsPass(bool pass);
  // The last step shown, kept across starts (a tour broken off by quitting goes on from it);
  // -1 before any. Stored at once.
  int Step() const { return step; }
  void SetStep(int index);

 private:
  bool isPass = false;
  int step = -1;
};

class Guide : public Modle {
 public:
  // Guides by id, in table order.
  std::vector<std::string> ids;
  std::map<std::string, GuideHindle> guides;

  void Init() override;
  // True when no guide has that id, or when it has been passed.
  bool IsPass(const std::string& id) const;
  GuideHindle* Get(const std::string& id);
  // Every guide marked passed (and stored).
  void PassAll();

  // --no-guide: every guide counts as passed from the next Init on (stored then, within
  // the start's first commit).
  static bool& PassAllAtInit();
  // The model when it is loaded, else nullptr.
  static Guide* Find();
};
