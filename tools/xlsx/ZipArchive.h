#pragma once
// Read-only access to the entries of a zip file (the container of a workbook).
#include <memory>
#include <string>

namespace xlsx {

class ZipArchive {
 public:
  // Throws XlsxError when the file is missing or not a zip archive.
  explicit ZipArchive(const std::string& path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::string& Path() const { return path_; }
  // Entry names compare without case, as the package format asks.
  bool Has(const std::string& entry) const;
  // The whole entry; throws XlsxError when it is missing or damaged.
  std::string Read(const std::string& entry) const;

 private:
  std::string path_;
  void* handle_ = nullptr;  // unzFile
};

}  // namespace xlsx
