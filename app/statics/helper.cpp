/*
 * Reads a versions file, a JSON object of table names and version numbers, and hands the text of
 * each listed table to the parser, which fills the DataBase. The versions come from the shipped
 * assets or from the server; in the second case a table is downloaded only if it is not shipped in
 * the listed version. Both ways call the parser that Init stores, so Init has to come first.
 */
#include "app/statics/helper.h"

#include <nlohmann/json.hpp>

#include "app/core/build_setting.h"
#include "app/core/file_save_util.h"
#include "app/statics/interstitial_dynamic_interval.h"
#include "app/statics/locale.h"
#include "app/statics/remote_config.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "foundation/util/placeholders.h"
#include "platform/http.h"

namespace Velquin::Statics {
namespace {

using Util::Json;

constexpr float kDownloadTimeLimit = 15;
constexpr std::string_view kVersionsCopy = "versions.txt";

std::optional<std::string> ReadShipped(std::string_view name) {
  const std::string path = fmt::format("text/statics/{}", name);
  if (!Util::IsPlainName(name) || !Assets::Get().Has(path, ".json")) return std::nullopt;
  return Assets::Get().Open(path, ".json").ReadBytes();
}

// `text` is left empty when the download fails or takes too long.
Routine Download(std::string url, std::string& text) {
  const auto response = HttpClient::Get().Send({.url = std::move(url), .timeLimit = kDownloadTimeLimit});
  // The request has a time limit of its own. This countdown of frame time also ends the wait if
  // isDone stays false.
  for (float limit = kDownloadTimeLimit; !response->isDone && limit > 0; limit -= Time::Delta()) {
    co_await NextFrame();
  }
  text = response->error.empty() ? response->text : "";
}

// The same test as in DataBase::Parse, which returns nothing. Making it beforehand tells the
// caller whether the download was of use; an empty text from a failed one does not pass.
bool IsTable(const std::string& text) {
  const Json table = Json::parse(text, nullptr, false, true);
  return table.is_array() && table.size() >= 2;
}

}  // namespace

void Parser::ParseStatic(std::string_view tableName, std::string_view text) {
  if (tableName == "InterstitialDynamicInterval") DataBase::Parse<InterstitialDynamicInterval>(text);
  if (tableName == "Locale") DataBase::Parse<Locale>(text);
  if (tableName == "RemoteConfig") DataBase::Parse<RemoteConfig>(text);
}

std::unique_ptr<IParser> MakeParser(std::string_view name) {
  return name == "Velquin.Statics.Parser" ? std::make_unique<Parser>() : nullptr;
}

std::string Helper::URL() { return BuildSetting::FIREBASE_URL() + "/" + BuildSetting::CODE(); }

bool Helper::LoadFromResources() {
  // A missing versions asset becomes an empty text, which is no JSON object, so ReadVersions gives
  // nothing and this returns false.
  const auto tables = ReadVersions(ReadShipped("versions").value_or(""));
  if (!tables) return false;
  for (const auto& [name, version] : *tables) {
    if (const std::optional<std::string> text = LoadData(name, version)) _parser->ParseStatic(name, *text);
  }
  return true;
}

// Version 3 of Locale is looked up as text/statics/Locale_3.json. A file shipped under another
// number does not count, and the server path then downloads the table.
std::optional<std::string> Helper::LoadData(std::string_view tableName, int version) {
  return ReadShipped(fmt::format("{}_{}", tableName, version));
}

Routine Helper::Co_LoadFromServer(LoadingListener listener) {
  std::string text;
  // Download writes through a reference, so the text has to live across each co_await. The same
  // variable later receives the tables, once the versions have been parsed and saved.
  Routine download = Download(URL() + "/versions.json", text);
  co_await download;
  const auto tables = ReadVersions(text);
  // Ends the routine, so the listener is called once: here with the result of the shipped tables,
  // or at the end with hasAll.
  if (!tables) co_return listener(LoadFromResources());
  Log::Info("path {}", Core::FileSaveUtil::PathOf(kVersionsCopy, false));
  Core::FileSaveUtil::Save(kVersionsCopy, text, false, false);

  bool hasAll = true;
  for (const TableVersion& table : *tables) {
    if (const std::optional<std::string> shipped = LoadData(table.name, table.version)) {
      _parser->ParseStatic(table.name, *shipped);
      continue;
    }
    download = Download(fmt::format("{}/{}/data.json", URL(), table.name), text);
    co_await download;
    if (IsTable(text)) {
      _parser->ParseStatic(table.name, text);
      SaveToLocal(table.name, table.version, text);
    } else {
      // One failed table does not stop the others. Those already parsed stay in the DataBase
      // although the listener hears false.
      hasAll = false;
    }
  }
  listener(hasAll);
}

std::optional<std::vector<Helper::TableVersion>> Helper::ReadVersions(std::string_view text) {
  const Json versions = Json::parse(text, nullptr, false, true);
  if (!versions.is_object()) return std::nullopt;
  // Kept whole, with the entries whose names are passed over below. Text that is no object leaves
  // the previous value in place.
  _versions = versions.dump();
  std::vector<TableVersion> tables;
  for (const auto& member : versions.items()) {
    const std::string version = Util::StringExtensions::TextOf(versions, member.key());
    // The name goes into a path and an address.
    if (Util::IsPlainName(member.key()))
      tables.push_back({member.key(), Util::CollectionExtensions::IntValue(version, 0)});
  }
  return tables;
}

}  // namespace Velquin::Statics
