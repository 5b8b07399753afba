#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/facility.h"
#include "engine/routines/routine.h"

namespace Velquin::Statics {

class IParser {
 public:
  virtual ~IParser() = default;
  virtual void ParseStatic(std::string_view tableName, std::string_view text) = 0;
};

// Puts the game's three tables into the DataBase and ignores any other.
class Parser : public IParser {
 public:
  void ParseStatic(std::string_view tableName, std::string_view text) override;
};

// Null for a name that no parser has.
std::unique_ptr<IParser> MakeParser(std::string_view name);

// Finds the tables that the versions file lists, and hands their texts to a parser.
class Helper : public Facility<Helper> {
 public:
  using LoadingListener = Callback<void(bool isSuccess)>;

  Helper() = default;

  static void Init(std::unique_ptr<IParser> parser) { Get()._parser = std::move(parser); }
  // The listener is called before this returns.
  static void Load(const LoadingListener& listener) { listener(Get().LoadFromResources()); }
  // The versions file that was read last; empty before the first.
  static const std::string& staticVersions() { return Get()._versions; }
  static std::string URL();

  // False only without a versions file: a table that is missing is skipped.
  bool LoadFromResources();
  static std::optional<std::string> LoadData(std::string_view tableName, int version);

  // Takes the versions from the server, and each table that is not shipped in that version. Without an
  // answer it loads the shipped tables; a table that cannot be downloaded makes it report failure.
  Routine Co_LoadFromServer(LoadingListener listener);
  // Downloaded tables are not kept.
  static void SaveToLocal(std::string_view /*tableName*/, int /*version*/, std::string_view /*text*/) {}

 private:
  struct TableVersion {
    std::string name;
    int version;
  };

  std::optional<std::vector<TableVersion>> ReadVersions(std::string_view text);

  std::unique_ptr<IParser> _parser;
  std::string _versions;
};

}  // namespace Velquin::Statics
