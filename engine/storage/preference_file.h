#pragma once

#include <cerrno>
#include <cstdint>
#include <cstring>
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
  StorageError(const std::string& message, bool damaged, int cause = 0)
      : std::runtime_error(message), isDamage(damaged), cause(cause) {}
  // The disk is full, or the file has reached the size that the process may write.
  static StorageError NoRoom(int cause) {
    StorageError error(cause == EFBIG ? "the file-size limit is reached" : "the disk is full", false, cause);
    error.isNoRoom = true;
    return error;
  }
  // A call to the system failed with `cause`, an errno.
  static StorageError OfSystem(int cause) {
    return IsNoRoom(cause) ? NoRoom(cause) : StorageError(std::strerror(cause), false, cause);
  }
  static StorageError Held() {
    StorageError error("another program holds it", false);
    error.isHeld = true;
    return error;
  }
  static bool IsNoRoom(int cause) { return cause == ENOSPC || cause == EDQUOT || cause == EFBIG; }
  // The rights to write there were taken, or its disk became read-only.
  bool IsLostRight() const { return cause == EACCES || cause == EPERM || cause == EROFS; }

  // The file's content is at fault, not the disk or the rights.
  bool isDamage;
  bool isNoRoom = false;
  bool isHeld = false;
  // The errno of the failed call, or 0 if none is known.
  int cause;
};

// One SQLite database of preferences. Whatever fails throws a StorageError.
class PreferenceFile {
 public:
  // For reading and writing; it must exist. The file is this connection's alone from the first read until it
  // closes, so no other program holds it in between. One that holds it already is waited for up to
  // `secondsToWait`, which is said in the log.
  static PreferenceFile Open(const std::string& path, double secondsToWait = 0);
  // Touches nothing on the disk, and does not see what is still in the write-ahead log.
  static PreferenceFile Peek(const std::string& path);
  // The bytes of a database that holds `values`.
  static std::string Image(const PreferenceMap& values);
  // What a write-ahead log whose database is gone still tells, if it holds every page of it; none otherwise.
  static std::optional<PreferenceMap> ReadLogAlone(const std::string& path);
  // The room on the disk that the database at `path` may still take, in bytes: its write-ahead log grown to
  // the longest, the database grown by a chunk when the log moves into it, and a fresh image of it beside it.
  static std::uintmax_t RoomStillNeeded(const std::string& path);
  // The room on the disk that writing `keys` of `values` into the database at `path` may take now, in bytes:
  // the pages that they rewrite, once more in its write-ahead log, or, where it is missing, a fresh image of
  // all of `values` made into one.
  static std::uintmax_t RoomToWrite(const std::string& path, const PreferenceMap& values,
                                    const PreferenceKeys& keys);
  // How long the path of a database may be, in bytes, with symbolic links resolved.
  static size_t LongestPath();

  // Checks the whole file first.
  PreferenceMap ReadAll();
  // In one transaction, which a failure rolls back. A key that is not in `values` is deleted. Once it grows
  // long, the write-ahead log is moved into the file if it can be; what was committed stays so either way.
  void Write(const PreferenceMap& values, const PreferenceKeys& keys);
  void WriteAll(const PreferenceMap& values);
  // Moves the write-ahead log into the file and onto the disk, and empties it. When it cannot be moved, as
  // when the file cannot grow, the log itself is made to last: either way what was committed survives a
  // power cut, and it throws only when it does not.
  void Sync();
  // After a failed write: empties the log if it can, so that the room it took is free again.
  void GiveBackRoom() noexcept;
  // The file was removed or replaced behind its back.
  bool HasMoved() const;

 private:
  PreferenceFile(const std::string& name, int flags);
  void Execute(const char* sql);
  // Moves the write-ahead log into the file and empties it.
  void Checkpoint();
  // In bytes.
  std::uintmax_t LogSize() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
