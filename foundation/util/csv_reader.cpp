/*
 * Turns comma-separated text into typed rows. Taking a line also advances the shared text view, so
 * the headers must be taken before the loop reads the rows. Reading by asset or by path ends in
 * the same parse.
 */
#include "foundation/util/csv_reader.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "foundation/util/collection_extensions.h"

namespace CSVReader {
namespace {

using Velquin::Util::CollectionExtensions::TryParse;

// Ends at CR LF, LF CR, LF or CR.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2
                                                                          : std::min<size_t>(text.size(), 1));
  return line;
}

// A comma splits when an even number of quotes follows it.
std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> fields(1);
  // In "a,b",c the first comma has one quote ahead and stays in its field; the second has none and
  // splits.
  auto quotesAhead = std::ranges::count(line, '"');
  for (const char c : line) {
    quotesAhead -= c == '"';
    if (c == ',' && quotesAhead % 2 == 0) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

Row::mapped_type Convert(const std::string& field) {
  // Order matters: text that parses as an int is never stored as a float.
  if (const auto whole = TryParse<int>(field)) return *whole;
  if (const auto number = TryParse<float>(field)) return *number;
  return field;
}

}  // namespace

std::vector<Row> Parse(std::string_view text) {
  const std::vector<std::string> headers = Split(TakeLine(text));
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::vector<std::string> fields = Split(TakeLine(text));
    // Split returns at least one field, so the first is there even for a blank line.
    if (fields[0].empty()) continue;
    Row& row = rows.emplace_back();
    // Fields beyond the headers are dropped, and headers beyond the fields get no key in that row.
    for (size_t i = 0; i < std::min(headers.size(), fields.size()); ++i) row[headers[i]] = Convert(fields[i]);
  }
  return rows;
}

std::vector<Row> Read(const AssetFile& asset) { return Parse(asset.ReadBytes()); }

std::vector<Row> Read(std::string_view path) {
  return Assets::Get().Has(path, ".csv") ? Read(Assets::Get().Open(path, ".csv")) : std::vector<Row>();
}

}  // namespace CSVReader
