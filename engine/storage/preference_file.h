#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
  // What a write-ahead log whose database is gone still tells, if it holds every page of it; none otherwise.
  static std::optional<PreferenceMap> ReadLogAlone(const std::string& path);
  // The room on the disk that the database at `path` may still take, in bytes: its write-ahead log grown to
  // the longest, the database grown by a chunk when the log moves into it, and a fresh image of it beside it.
  static std::uintmax_t RoomStillNeeded(const std::string& path);

  // Checks the whole file first.
  PreferenceMap ReadAll();
  // In one transaction, which a failure rolls back. A key that is not in `values` is deleted. Moves the
  // write-ahead log into the file when it grows long.
  void Write(const PreferenceMap& values, const PreferenceKeys& keys);
  void WriteAll(const PreferenceMap& values);
  // Moves the write-ahead log into the file and onto the disk, and empties it.
  void Sync();
  // After a failed write: empties the log if it can, so that the room it took is free again.
  void GiveBackRoom() noexcept;
  // The file was removed or replaced behind its back.
  bool HasMoved() const;

 private:
  PreferenceFile(const std::string& name, int flags);
  void Execute(const char* sql);
  // In bytes.
  std::uintmax_t LogSize() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
