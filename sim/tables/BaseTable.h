#pragma once
// A piece of furniture guests sit at: a dining table or a waiting bench. Its decoration
// sets the table's and the stools' pictures; its seat anchors take the seated guests.
#include <string>
#include <vector>

#include "sim/tables/Ornament.h"

class Guest;

class BaseTable : public Ornament {
 public:
  // Seat anchors in seat order. An anchor's node name is the animation a guest plays on
  // taking that seat; its last character is the seat number of the idle and eating poses.
  std::vector<eng::Node*> sitPos;

  void OnChange(const std::string& id) override;
  // Seats `role` at anchor `index`: the guest becomes the anchor's child at its origin.
  virtual void Sit(Guest* role, int index);
  // Sets the table's and stools' sprites from the decoration's icon.
  virtual void OnShow(const std::string& icon);

 protected:
  bool Show(const std::string& id) override;
  // The icon with "table" replaced by "stool".
  static std::string StoolStem(const std::string& icon);
  // Seats a guest at an anchor (the common part of every Sit).
  void SeatAt(Guest* role, int index);
};
