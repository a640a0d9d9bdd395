/*
 * Builds zip archives through minizip from name and content pairs held in memory, so that a test
 * can feed the workbook reader XML of its own making. WorkbookPackage puts the fixed package parts
 * in front of the caller's, and WriteZip stores such a list in its given order.
 */
#include "tests/tools/support/ZipFixture.h"

#include <zip.h>

#include <stdexcept>

namespace testsupport {

void WriteZip(const std::string& path, const ZipEntries& entries) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zf == nullptr) throw std::runtime_error("cannot create " + path);
  bool ok = true;
  for (const auto& [name, content] : entries) {
    zip_fileinfo info{};
    // After one failed call ok short-circuits the later ones, so nothing is written to an entry
    // that did not open.
    ok = ok && zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
  }
  // zipClose stands left of the && so that the handle is closed even after a failed entry; the
  // throw has to wait until then.
  ok = zipClose(zf, nullptr) == ZIP_OK && ok;
  if (!ok) throw std::runtime_error("cannot write " + path);
}

ZipEntries WorkbookPackage(const std::string& workbookXml, const std::string& workbookRels,
                           ZipEntries parts) {
  ZipEntries entries = {
      {"[Content_Types].xml",
       R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
</Types>)"},
      {"_rels/.rels",
       R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)"},
      {"xl/workbook.xml", workbookXml},
      {"xl/_rels/workbook.xml.rels", workbookRels},
  };
  // parts is this function's own copy, so its strings can be moved out.
  for (auto& part : parts) entries.push_back(std::move(part));
  return entries;
}

}  // namespace testsupport
