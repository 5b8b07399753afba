#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

using PreferenceValue = std::variant<int, float, std::string, bool>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

struct StorageError : std::runtime_error {
  StorageError(const std::string& message, bool damaged) : std::runtime_error(message), isDamage(damaged) {}
  // The file's content is at fault, not the disk or the rights.
  bool isDamage;
};

// One SQLite database of preferences. Whatever fails throws a StorageError.
class PreferenceFile {
 public:
  // For reading and writing; it must exist.
  static PreferenceFile Open(const std::string& path);
  // Touches nothing on the disk, and does not see what is still in the write-ahead log.
  static PreferenceFile Peek(const std::string& path);
  // The bytes of a database that holds `values`.
  static std::string Image(const PreferenceMap& values);

  // Checks the whole file first.
  PreferenceMap ReadAll();
  // In one transaction. A key that is not in `values` is deleted.
  void Write(const PreferenceMap& values, const PreferenceKeys& keys);
  void WriteAll(const PreferenceMap& values);
  // Moves the write-ahead log into the file and onto the disk.
  void Sync();

 private:
  PreferenceFile(const std::string& name, int flags);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
