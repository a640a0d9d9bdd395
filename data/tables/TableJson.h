#pragma once
// The on-disk form of a table: {"data": [row, ...]} with row keys equal to the record's
// field names (design/TABLES.md). The JSON library stays inside TableJson.cpp; these two
// templates are instantiated there for every row record.
#include <string>
#include <vector>

// Parses a whole table file. `file` names it in errors. Throws TableError for malformed
// text, a missing field, a field of the wrong type or range, or a duplicate key.
template <class T>
std::vector<T> ParseTable(const std::string& text, const std::string& file);

// The table file text for these rows: two-space indent, UTF-8, newline at the end.
template <class T>
std::string TableToJson(const std::vector<T>& rows);
