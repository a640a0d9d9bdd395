#pragma once
// Writes a zip file from (entry name, content) pairs, for workbook parts no writer library
// emits (phonetic runs, cells without references, styled empty cells).
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Throws std::runtime_error on failure.
void WriteZip(const std::string& path, const ZipEntries& entries);

// The parts every workbook needs around the given workbook.xml, its rels and sheets:
// [Content_Types].xml and _rels/.rels.
ZipEntries WorkbookPackage(const std::string& workbookXml, const std::string& workbookRels, ZipEntries parts);

}  // namespace testsupport
