/*
 * Reads one value of a JSON object as text: strings come without quotes, other values as JSON, so
 * true gives "true".
 */
#include "foundation/util/records.h"

#include <nlohmann/json.hpp>

std::string Velquin::Util::StringExtensions::TextOf(const Json& object, std::string_view key) {
  const auto found = object.find(std::string(key));
  if (found == object.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}
