/*
 * Composes messages such as "table a.json row 3: problem".
 */
#include "data/tables/TableError.h"

namespace {
std::string Describe(const std::string& file, int row, const std::string& problem) {
  std::string text = "table " + file;
  if (row >= 0) text += " row " + std::to_string(row);
  return text + ": " + problem;
}
}  // namespace

// The base initialises first, so Describe reads file before it is moved.
TableError::TableError(std::string file, int row, const std::string& problem)
    : std::runtime_error(Describe(file, row, problem)), file_(std::move(file)), row_(row) {}
