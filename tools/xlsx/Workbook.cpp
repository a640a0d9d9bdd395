/*
 * Turns the XML parts of an .xlsx package into rows of cell texts. The constructor follows
 * relationships from the package root to the workbook part and from there to the worksheets, then
 * decodes the shared strings. ReadSheet later parses one worksheet and looks its string cells up
 * in that list by position. The sheet list and the shared strings stay unchanged after
 * construction, while a worksheet is parsed anew on each call. A bad reference or a cell holding
 * an error text ends the read with an XlsxError instead of a partial sheet.
 */
#include "tools/xlsx/Workbook.h"

#include <charconv>
#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <string_view>

#include "tools/xlsx/CellRef.h"
#include "tools/xlsx/XlsxError.h"
#include "tools/xlsx/ZipArchive.h"

namespace xlsx {
namespace {

// Element and attribute names without their namespace prefix ("x:row" -> "row"): writers
// differ in the prefixes they use.
std::string_view Local(const char* name) {
  // The result is a view into the node's own name, valid only while the document lives.
  std::string_view n(name);
  std::size_t colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// The type test matters because Parse keeps whitespace, so the line breaks between elements arrive
// as text nodes among the children.
bool Is(const pugi::xml_node& node, std::string_view name) {
  return node.type() == pugi::node_element && Local(node.name()) == name;
}

// Gives the first match, or a null node. A null node has no children, so nested calls need no
// checks: a missing parent reads like an empty one.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (Is(child, name)) return child;
  return {};
}

// A sheet longer than this is refused (no table of the game has a thousand rows).
constexpr std::size_t kMaxSheetRows = 100000;

// The texts a spreadsheet shows for a formula that failed.
bool IsErrorText(const std::string& text) {
  static const char* const kErrors[] = {"#VALUE!", "#REF!", "#DIV/0!", "#N/A", "#NAME?", "#NUM!", "#NULL!"};
  // Only a complete match counts: "#N/A" is an error, while "#1" or "#REF" without its mark stays
  // ordinary text.
  if (text.empty() || text[0] != '#') return false;
  for (const char* e : kErrors)
    if (text == e) return true;
  return false;
}

pugi::xml_document Parse(const ZipArchive& zip, const std::string& part) {
  std::string text = zip.Read(part);
  // load_buffer works on its own copy of the bytes, so the returned document does not depend on
  // the local text.
  pugi::xml_document doc;
  // Whitespace-only texts matter: a cell may hold just a space.
  pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result)
    throw XlsxError(zip.Path() + ": part " + part + " is not valid XML (" + result.description() +
                    " at byte " + std::to_string(result.offset) + ")");
  return doc;
}

// All character data directly inside an element.
std::string OwnText(const pugi::xml_node& node) {
  std::string text;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}

// Accepts both letter cases; -1 tells DecodeEscapes that the sequence is not an escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code comes from four hex digits and is at most 0xFFFF, so the last branch takes everything
// from 0x800 up. For example 0xE9 becomes the bytes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Strings escape characters XML cannot carry as _xHHHH_ (and a literal "_x" as _x005F_).
std::string DecodeEscapes(const std::string& text) {
  if (text.find("_x") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape is seven characters long, so one that would run past the end is copied as it
    // stands, as is one with a non-hex digit, such as "_xyz12_".
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
      unsigned code = 0;
      bool hex = true;
      for (std::size_t k = 2; k < 6; ++k) {
        int d = HexDigit(text[i + k]);
        if (d < 0) hex = false;
        code = code * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
      }
      if (hex) {
        AppendUtf8(out, code);
        // Together with the loop's own step this passes all seven characters. The decoded
        // character is not scanned again, so "_x005F_x000A_" yields the literal text "_x000A_" and
        // not a line break.
        i += 6;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// Text of a string item (<si> or <is>): the plain <t>, or every rich-text run's <t>;
// phonetic runs (<rPh>) are reading aids, not part of the text.
void CollectRuns(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string_view name = Local(child.name());
    if (name == "t") {
      out += OwnText(child);
    } else if (name == "r") {
      CollectRuns(child, out);
    }
  }
}

std::string ItemText(const pugi::xml_node& item) {
  std::string text;
  CollectRuns(item, text);
  return DecodeEscapes(text);
}

// Zip entry of a relationship target, relative to the folder of the part that names it.
std::string ResolveTarget(const std::string& sourcePart, const std::string& target) {
  // A leading slash means the target counts from the package root, and zip entries are named
  // without that slash.
  if (!target.empty() && target[0] == '/') return target.substr(1);
  // For a part without a folder rfind gives npos, and npos + 1 wraps to 0, which makes the base
  // empty. From "xl/workbook.xml" the target "worksheets/sheet1.xml" becomes
  // "xl/worksheets/sheet1.xml", and "../a.xml" becomes "a.xml".
  std::string base = sourcePart.substr(0, sourcePart.rfind('/') + 1);
  std::vector<std::string> parts;
  std::string joined = base + target;
  std::size_t start = 0;
  // The last segment sets start to size + 1, which ends the loop; when the path ends in a slash,
  // one empty segment is still visited and skipped.
  while (start <= joined.size()) {
    std::size_t slash = joined.find('/', start);
    if (slash == std::string::npos) slash = joined.size();
    std::string segment = joined.substr(start, slash - start);
    if (segment == "..") {
      // A ".." above the root is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (!segment.empty() && segment != ".") {
      parts.push_back(segment);
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// Relationship id -> (type, target entry) of one part.
struct Relation {
  std::string type;
  std::string part;
};

// The relations of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels". An empty source part
// gives "_rels/.rels", the relations of the package itself. A part without such an entry has no
// relations, which is not an error here; the callers decide what a missing one means.
std::map<std::string, Relation> ReadRelations(const ZipArchive& zip, const std::string& sourcePart) {
  std::size_t slash = sourcePart.rfind('/');
  std::string folder = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? sourcePart : sourcePart.substr(slash + 1);
  std::string relsPart = folder + "_rels/" + file + ".rels";
  std::map<std::string, Relation> relations;
  if (!zip.Has(relsPart)) return relations;
  pugi::xml_document doc = Parse(zip, relsPart);
  for (pugi::xml_node rel : Child(doc, "Relationships").children()) {
    if (!Is(rel, "Relationship")) continue;
    // If an id occurs twice, the later element wins.
    relations[rel.attribute("Id").value()] =
        Relation{rel.attribute("Type").value(), ResolveTarget(sourcePart, rel.attribute("Target").value())};
  }
  return relations;
}

// Relationship types are compared by their tail because the front of the URI differs between the
// transitional and strict forms of the format.
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Falls back to the customary name when the package relations name no workbook; the constructor
// then checks that the entry exists.
std::string WorkbookPart(const ZipArchive& zip) {
  for (const auto& [id, rel] : ReadRelations(zip, ""))
    if (EndsWith(rel.type, "/officeDocument")) return rel.part;
  return "xl/workbook.xml";
}

}  // namespace

Workbook::Workbook(const std::string& path) : path_(path), zip_(std::make_unique<ZipArchive>(path)) {
  std::string workbookPart = WorkbookPart(*zip_);
  if (!zip_->Has(workbookPart)) throw XlsxError(path + ": not a workbook (no " + workbookPart + ")");
  std::map<std::string, Relation> relations = ReadRelations(*zip_, workbookPart);

  pugi::xml_document doc = Parse(*zip_, workbookPart);
  pugi::xml_node sheets = Child(Child(doc, "workbook"), "sheets");
  for (pugi::xml_node sheet : sheets.children()) {
    if (!Is(sheet, "sheet")) continue;
    std::string name = sheet.attribute("name").value();
    // The relationship id is the namespaced "id" attribute (r:id), not "sheetId".
    std::string relId;
    for (pugi::xml_attribute attr : sheet.attributes()) {
      std::string_view attrName(attr.name());
      if (attrName.find(':') != std::string_view::npos && Local(attr.name()) == "id") relId = attr.value();
    }
    auto found = relations.find(relId);
    // A sheet without a part fails the whole workbook instead of being left out, so an index
    // always counts the sheets as the workbook lists them.
    if (found == relations.end())
      throw XlsxError(path + ": sheet \"" + name + "\" has no part in the workbook relations");
    sheets_.push_back(SheetEntry{name, found->second.part});
  }

  std::string stringsPart;
  for (const auto& [id, rel] : relations)
    if (EndsWith(rel.type, "/sharedStrings")) stringsPart = rel.part;
  // The usual entry name serves when no relation points to the strings. A workbook may have
  // neither, and the list then stays empty.
  if (stringsPart.empty() && zip_->Has("xl/sharedStrings.xml")) stringsPart = "xl/sharedStrings.xml";
  if (!stringsPart.empty()) {
    pugi::xml_document strings = Parse(*zip_, stringsPart);
    // Every item counts, empty ones included: cells refer to them by position.
    for (pugi::xml_node item : Child(strings, "sst").children())
      if (Is(item, "si")) sharedStrings_.push_back(ItemText(item));
  }
}

// Defined here because the header only forward-declares ZipArchive, and destroying the unique_ptr
// needs the complete type.
Workbook::~Workbook() = default;

// The reference stays valid as long as the workbook, since the sheet list is filled only in the
// constructor.
const std::string& Workbook::SheetName(std::size_t index) const {
  if (index >= sheets_.size())
    throw XlsxError(path_ + ": the workbook has no sheet " + std::to_string(index));
  return sheets_[index].name;
}

Sheet Workbook::ReadSheet(std::size_t index) const {
  if (index >= sheets_.size())
    throw XlsxError(path_ + ": the workbook has no sheet " + std::to_string(index) + " (it has " +
                    std::to_string(sheets_.size()) + ")");
  const SheetEntry& entry = sheets_[index];
  std::string where = path_ + ", sheet " + std::to_string(index) + " \"" + entry.name + "\"";
  pugi::xml_document doc = Parse(*zip_, entry.part);
  pugi::xml_node data = Child(Child(doc, "worksheet"), "sheetData");

  Sheet sheet;
  sheet.name = entry.name;
  // Position for a row that carries no number: the one after the previous row. After a row with
  // r="5" (index 4), an unnumbered row gets index 5, which is row 6.
  std::size_t nextRow = 0;
  for (pugi::xml_node row : data.children()) {
    if (!Is(row, "row")) continue;
    std::size_t rowIndex = nextRow;
    if (pugi::xml_attribute r = row.attribute("r")) {
      unsigned long long number = 0;
      std::string_view text(r.value());
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
      // The whole text must be a number, so "5a" fails. Zero is refused because the subtraction
      // below would wrap around.
      if (ec != std::errc() || end != text.data() + text.size() || number == 0 || number > CellRef::kMaxRows)
        throw XlsxError(where + ": bad row number \"" + std::string(text) + "\"");
      rowIndex = static_cast<std::size_t>(number - 1);
    }
    nextRow = rowIndex + 1;
    // The test is on the position, not on how many rows were read: index 99999 passes, while a
    // lone row numbered 100001 is refused.
    if (rowIndex >= kMaxSheetRows)
      throw XlsxError(where + ": more than " + std::to_string(kMaxSheetRows) + " rows; no table is that long");

    std::size_t nextColumn = 0;
    for (pugi::xml_node cell : row.children()) {
      if (!Is(cell, "c")) continue;
      std::size_t column = nextColumn;
      if (pugi::xml_attribute r = cell.attribute("r")) {
        // Only the column is taken from the reference; the row stays that of the enclosing
        // element.
        std::optional<CellRef> ref = CellRef::Parse(r.value());
        if (!ref) throw XlsxError(where + ": bad cell reference \"" + std::string(r.value()) + "\"");
        // Cells without a reference continue from here, so a cell after "D2" lands in column E.
        column = ref->column;
      } else if (column >= CellRef::kMaxColumns) {
        throw XlsxError(where + ": row " + std::to_string(rowIndex + 1) + " has too many cells");
      }
      nextColumn = column + 1;

      std::string type = cell.attribute("t").value();
      pugi::xml_node value = Child(cell, "v");
      std::string text;
      if (type == "s") {
        std::string v = OwnText(value);
        std::size_t item = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), item);
        // An empty or partly numeric index fails here too, not just one beyond the end of the
        // list.
        if (ec != std::errc() || end != v.data() + v.size() || item >= sharedStrings_.size())
          throw XlsxError(where + ": cell " + CellRef{rowIndex, column}.ToString() +
                          " refers to a missing shared string \"" + v + "\"");
        text = sharedStrings_[item];
      } else if (type == "inlineStr" || (!value && Child(cell, "is"))) {
        text = ItemText(Child(cell, "is"));
      } else if (type == "b") {
        std::string v = OwnText(value);
        // A boolean cell without a value stays empty and does not become FALSE.
        text = v.empty() ? "" : (v == "0" ? "FALSE" : "TRUE");
      } else if (type == "str") {
        // A formula's text result is stored in the cell itself but uses the same escapes as the
        // shared strings.
        text = DecodeEscapes(OwnText(value));
      } else if (type == "e") {
        throw XlsxError(where + ", cell " + CellRef{rowIndex, column}.ToString() + ": the cell holds the error " +
                        OwnText(value) + "; mend the formula or the value");
      } else {
        text = OwnText(value);  // numbers and dates: the stored text as it is
      }
      // Catches error texts that come in as ordinary strings, for instance a shared string "#N/A";
      // cells of type "e" have already thrown above.
      if (IsErrorText(text))
        throw XlsxError(where + ", cell " + CellRef{rowIndex, column}.ToString() + ": the cell holds the error " +
                        text + "; mend the formula or the value");
      // Empty cells are not stored: the sheet ends at its last filled cell.
      if (!text.empty()) sheet.Set(rowIndex, column, std::move(text));
    }
  }
  return sheet;
}

}  // namespace xlsx
