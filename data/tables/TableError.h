#pragma once
// A configuration table that cannot be used: missing, malformed, a field of the wrong
// type, or a duplicate key. Start-up reports it and stops; nothing is half-loaded.
#include <stdexcept>
#include <string>

class TableError : public std::runtime_error {
 public:
  // row < 0: the problem concerns the whole file.
  TableError(std::string file, int row, const std::string& problem);

  const std::string& File() const { return file_; }
  int Row() const { return row_; }

 private:
  std::string file_;
  int row_;
};
