/*
 * Turns a table's JSON text into rows and files them in the indexes that the header element asks
 * for.
 */
#include "app/statics/data_base.h"

#include <nlohmann/json.hpp>

namespace Velquin::Statics {

void DataBase::Parse(const std::type_info& type, std::string_view text, Row (*makeRow)(const Util::Json&)) {
  // With exceptions off, malformed text gives a discarded value, which is no array and so ends in
  // the error below. Comments in the text are skipped.
  const Util::Json elements = Util::Json::parse(text, nullptr, false, true);
  if (!elements.is_array() || elements.size() < 2)
    return Log::Error("Static - {}이 비어있습니다.", TypeName(type));
  const bool hasIds = elements[0].contains("id");
  const bool hasKeys = elements[0].contains("key");
  Table& table = TableOf(type);
  for (size_t i = 1; i < elements.size(); ++i) {
    if (!elements[i].is_object()) continue;
    const Row row = makeRow(elements[i]);
    if (hasIds && row->id > 0) table.byId.Add(row->id, row);
    if (hasKeys && !row->key.empty()) table.byKey.Add(row->key, row);
    // Also called for a row that went into neither index. InterstitialDynamicInterval files itself
    // by day here.
    row->ParseJson();
  }
}

}  // namespace Velquin::Statics
