/*
 * Reads whole zip entries into memory through minizip. The archive owns one handle, and both Has
 * and Read move its current entry, so calls on the same archive must not overlap even though they
 * are const. Sizes are checked before and during unpacking.
 */
#include "tools/xlsx/ZipArchive.h"

#include <unzip.h>

#include "tools/xlsx/XlsxError.h"

namespace xlsx {
namespace {
// No table of the game comes near this; a larger part is a mistake or a hostile file.
constexpr unsigned long long kMaxEntryBytes = 50ull * 1024 * 1024;
// Passing 0 instead would leave the case rule to the platform.
constexpr int kIgnoreCase = 2;
}  // namespace

ZipArchive::ZipArchive(const std::string& path) : path_(path) {
  handle_ = unzOpen64(path.c_str());
  if (handle_ == nullptr)
    throw XlsxError(path + ": cannot open the workbook (missing, unreadable or not a zip file)");
}

ZipArchive::~ZipArchive() {
  if (handle_ != nullptr) unzClose(handle_);
}

bool ZipArchive::Has(const std::string& entry) const {
  return unzLocateFile(handle_, entry.c_str(), kIgnoreCase) == UNZ_OK;
}

std::string ZipArchive::Read(const std::string& entry) const {
  if (unzLocateFile(handle_, entry.c_str(), kIgnoreCase) != UNZ_OK)
    throw XlsxError(path_ + ": the workbook has no part " + entry);
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    throw XlsxError(path_ + ": cannot read the header of part " + entry);
  // Tested before the reserve below, so a huge declared size does not lead to a huge allocation.
  if (info.uncompressed_size > kMaxEntryBytes)
    throw XlsxError(path_ + ": part " + entry + " is " + std::to_string(info.uncompressed_size >> 20) +
                    " MB uncompressed, more than the 50 MB a workbook part may hold");
  if (unzOpenCurrentFile(handle_) != UNZ_OK) throw XlsxError(path_ + ": cannot open part " + entry);
  std::string data;
  data.reserve(static_cast<std::size_t>(info.uncompressed_size));
  char buffer[65536];
  int got = 0;
  while ((got = unzReadCurrentFile(handle_, buffer, sizeof buffer)) > 0) {
    data.append(buffer, static_cast<std::size_t>(got));
    // The header's size may be too low, so the unpacked bytes are counted as well.
    if (data.size() > kMaxEntryBytes) break;
  }
  // The close reports a checksum mismatch once the entry has been read to its end, so its result
  // belongs to the damage test.
  int closed = unzCloseCurrentFile(handle_);
  if (data.size() > kMaxEntryBytes)
    throw XlsxError(path_ + ": part " + entry + " holds more than the 50 MB a workbook part may hold");
  if (got < 0 || closed != UNZ_OK || data.size() != info.uncompressed_size)
    throw XlsxError(path_ + ": part " + entry + " is damaged");
  return data;
}

}  // namespace xlsx
