#pragma once
// Failure to read or write a workbook; the message names the file and the part that failed.
#include <stdexcept>
#include <string>

namespace xlsx {

class XlsxError : public std::runtime_error {
 public:
  explicit XlsxError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace xlsx
