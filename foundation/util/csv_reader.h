#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct AssetFile;

// Comma-separated text as rows by column header. A comma inside double quotes does not split, and the quotes
// stay. A line whose first field is empty is skipped.
namespace CSVReader {

using Row = std::map<std::string, std::variant<int, float, std::string>>;

std::vector<Row> Parse(std::string_view text);
std::vector<Row> Read(const AssetFile& asset);
// A .csv of the resources, by its path without the extension. No rows if there is none.
std::vector<Row> Read(std::string_view path);

}  // namespace CSVReader
