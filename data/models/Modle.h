#pragma once
// Base of every catalogue model: built from its table plus the player's stored state.

class Modle {
 public:
  virtual ~Modle() = default;
  // Loads the table and the stored state. Throws TableError on a table that cannot be
  // used; the model is then left as it was.
  virtual void Init() = 0;
};
