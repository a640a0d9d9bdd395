/*
 * Writes sheets of texts through libxlsxwriter, choosing number or string for each cell by whether
 * the text survives a round trip through the library's number format. Write keeps the first
 * problem in a string instead of throwing at once, because the C workbook must be closed on every
 * path. After the close it deletes the file and throws if a problem was noted.
 */
#include "tools/xlsx/WorkbookWriter.h"

#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/xlsx/CellRef.h"
#include "tools/xlsx/XlsxError.h"

namespace xlsx {
namespace {
// 2000-01-01 00:00:00 UTC: any fixed moment keeps repeated packs byte-identical.
constexpr time_t kCreated = 946684800;
constexpr std::size_t kMaxCellChars = 32767;
}  // namespace

bool WorkbookWriter::IsPlainNumber(std::string_view text) {
  if (text.empty() || text.size() > 32) return false;
  // The library stores numbers as "%.16G"; a text is a number only when that gives it back.
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  // strtod stops at the first character it cannot use, so end must reach the end of the text. It
  // also accepts "inf" and "nan", which the finite test rejects.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.16G", value);
  // "35" and "2.5" print back unchanged and are numbers. "007" prints as "7" and "2.50" as "2.5",
  // so both stay strings and keep their zeros.
  return copy == printed;
}

void WorkbookWriter::Write(const std::string& path, const std::vector<Sheet>& sheets) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) throw XlsxError(path + ": cannot create the workbook");
  std::string failure;
  lxw_doc_properties properties{};
  properties.created = kCreated;
  workbook_set_properties(workbook, &properties);

  for (std::size_t s = 0; s < sheets.size() && failure.empty(); ++s) {
    const Sheet& sheet = sheets[s];
    // Checked before adding, to get a precise reason; a name already used by an earlier sheet is
    // reported here.
    lxw_error nameCheck = workbook_validate_sheet_name(workbook, sheet.name.c_str());
    if (nameCheck != LXW_NO_ERROR) {
      failure = "sheet name \"" + sheet.name + "\": " + lxw_strerror(nameCheck);
      break;
    }
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (worksheet == nullptr) {
      failure = "cannot add sheet \"" + sheet.name + "\"";
      break;
    }
    // The breaks below leave only the column loop; the test of failure in both outer conditions
    // stops the rest.
    for (std::size_t r = 0; r < sheet.rows.size() && failure.empty(); ++r) {
      const Row& row = sheet.rows[r];
      for (std::size_t c = 0; c < row.size(); ++c) {
        const std::string& text = row[c];
        // Skipped cells leave a gap, and later cells keep their own column.
        if (text.empty()) continue;
        std::string cell = "sheet \"" + sheet.name + "\" cell " + CellRef{r, c}.ToString();
        if (r >= CellRef::kMaxRows || c >= CellRef::kMaxColumns) {
          failure = cell + ": outside the sheet";
          break;
        }
        if (text.size() > kMaxCellChars) {
          failure = cell + ": text longer than a cell may hold";
          break;
        }
        // The casts narrow the indices, so they must follow the range check: column 65536 would
        // otherwise wrap to 0.
        lxw_row_t row32 = static_cast<lxw_row_t>(r);
        lxw_col_t col16 = static_cast<lxw_col_t>(c);
        lxw_error err =
            IsPlainNumber(text)
                ? worksheet_write_number(worksheet, row32, col16, std::strtod(text.c_str(), nullptr), nullptr)
                : worksheet_write_string(worksheet, row32, col16, text.c_str(), nullptr);
        if (err != LXW_NO_ERROR) {
          failure = cell + ": " + lxw_strerror(err);
          break;
        }
      }
    }
  }
  lxw_error closed = workbook_close(workbook);  // frees the workbook in every case
  if (!failure.empty()) {
    // Closing writes the file even after a failure was noted, so the removal has to come after it.
    std::remove(path.c_str());
    throw XlsxError(path + ": " + failure);
  }
  if (closed != LXW_NO_ERROR)
    throw XlsxError(path + ": cannot write the workbook (" + lxw_strerror(closed) + ")");
}

}  // namespace xlsx
