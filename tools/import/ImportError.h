#pragma once
// A table that cannot be imported. The message names the workbook, sheet, row and column.
#include <stdexcept>
#include <string>

class ImportError : public std::runtime_error {
 public:
  explicit ImportError(const std::string& message) : std::runtime_error(message) {}
};
