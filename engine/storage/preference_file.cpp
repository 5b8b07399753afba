#include "engine/storage/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace {

constexpr const char* kTypeNames[] = {"int", "float", "text", "bool"};  // As in PreferenceValue.
// The write-ahead log is moved into the database once it is longer than this, so with the longest commit,
// a whole database of ours, it stays well under 256 kB.
constexpr std::uintmax_t kLongestLog = 128 << 10;
constexpr int kGrowth = 32 << 10;
// In bytes: the headers of a write-ahead log and of each page in it, and those of a rollback journal.
constexpr std::uintmax_t kLogHeader = 32;
constexpr std::uintmax_t kLogPageHeader = 24;
constexpr std::uintmax_t kJournalHeader = 512;
constexpr std::uintmax_t kJournalPageHeader = 8;

// The errno of the first call on the disk that failed since the last call into SQLite began, read right after
// it failed. SQLite itself keeps one for some failures only, keeps an old one after calls that work, and
// reads the system's after later calls may have changed it.
thread_local int tFailure = 0;

// Before each call into SQLite whose failure is told.
void ForgetFailures() { tFailure = 0; }

void Note(int result, int cause) {
  const int kind = result & 0xff;
  const bool isFailure = (kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_CANTOPEN) &&
                         result != SQLITE_IOERR_SHORT_READ && result != SQLITE_IOERR_DELETE_NOENT;
  if (isFailure && tFailure == 0) tFailure = cause;
}

// The system's VFS lays out its own file right behind the one that SQLite sees.
sqlite3_file* RealOf(sqlite3_file* file) { return file + 1; }

// Passes a call on to the system's file, noting its errno if it fails; `kGivesResult` is false for the calls
// that give a number rather than a result code.
template <auto Method, bool kGivesResult = true>
struct Watched;
template <class Result, class... Arguments,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...), bool kGivesResult>
struct Watched<Method, kGivesResult> {
  static Result Call(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = RealOf(file);
    if constexpr (std::is_void_v<Result>) {
      (real->pMethods->*Method)(real, arguments...);
    } else {
      const Result result = (real->pMethods->*Method)(real, arguments...);
      if (kGivesResult) Note(result, errno);
      return result;
    }
  }
};

constexpr sqlite3_io_methods WatchedMethods(int version) {
  using M = sqlite3_io_methods;
  return {
      version,
      Watched<&M::xClose>::Call,
      Watched<&M::xRead>::Call,
      Watched<&M::xWrite>::Call,
      Watched<&M::xTruncate>::Call,
      Watched<&M::xSync>::Call,
      Watched<&M::xFileSize>::Call,
      Watched<&M::xLock>::Call,
      Watched<&M::xUnlock>::Call,
      Watched<&M::xCheckReservedLock>::Call,
      Watched<&M::xFileControl>::Call,
      Watched<&M::xSectorSize, false>::Call,
      Watched<&M::xDeviceCharacteristics, false>::Call,
      version >= 2 ? Watched<&M::xShmMap>::Call : nullptr,
      version >= 2 ? Watched<&M::xShmLock>::Call : nullptr,
      version >= 2 ? Watched<&M::xShmBarrier>::Call : nullptr,
      version >= 2 ? Watched<&M::xShmUnmap>::Call : nullptr,
      version >= 3 ? Watched<&M::xFetch>::Call : nullptr,
      version >= 3 ? Watched<&M::xUnfetch>::Call : nullptr,
  };
}

// By version, from 1.
constexpr sqlite3_io_methods kWatchedMethods[] = {WatchedMethods(1), WatchedMethods(2), WatchedMethods(3)};

sqlite3_vfs* SystemOf(sqlite3_vfs* watched) { return static_cast<sqlite3_vfs*>(watched->pAppData); }

int OpenWatched(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_file* real = RealOf(file);
  const int result = SystemOf(vfs)->xOpen(SystemOf(vfs), name, real, flags, outFlags);
  Note(result, errno);
  const int version = real->pMethods ? std::clamp(real->pMethods->iVersion, 1, 3) : 0;
  file->pMethods = version > 0 ? &kWatchedMethods[version - 1] : nullptr;
  return result;
}

int DeleteWatched(sqlite3_vfs* vfs, const char* name, int syncsFolder) {
  const int result = SystemOf(vfs)->xDelete(SystemOf(vfs), name, syncsFolder);
  Note(result, errno);
  return result;
}

int AccessWatched(sqlite3_vfs* vfs, const char* name, int flags, int* isThere) {
  const int result = SystemOf(vfs)->xAccess(SystemOf(vfs), name, flags, isThere);
  Note(result, errno);
  return result;
}

// The name of the system's VFS with its calls on the disk watched. Its other calls, which read nothing of
// their VFS but what a copy keeps, are the system's own.
const char* WatchedVfs() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    sqlite3_vfs watched = *system;
    watched.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + system->szOsFile;
    watched.pNext = nullptr;
    watched.zName = "watched";
    watched.pAppData = system;
    watched.xOpen = OpenWatched;
    watched.xDelete = DeleteWatched;
    watched.xAccess = AccessWatched;
    return watched;
  }();
  [[maybe_unused]] static const int registered = sqlite3_vfs_register(&vfs, 0);
  return vfs.zName;
}

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (!database) throw StorageError("out of memory", false);
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) throw StorageError::Held();
  const bool isOnTheDisk = result == SQLITE_IOERR || result == SQLITE_FULL || result == SQLITE_CANTOPEN;
  int cause = isOnTheDisk ? tFailure : 0;
  // SQLite says that the disk is full when a write stops short; past the file-size limit it may too.
  if (result == SQLITE_FULL) throw StorageError::NoRoom(cause == EFBIG || cause == EDQUOT ? cause : ENOSPC);
  if (StorageError::IsNoRoom(cause)) throw StorageError::NoRoom(cause);
  // A file that could not be opened for writing is read-only to SQLite, which then says nothing of why.
  if (result == SQLITE_READONLY && sqlite3_extended_errcode(database) != SQLITE_READONLY_DBMOVED)
    cause = EACCES;
  // Our statements are sound, so a plain error means that the table is not as we left it.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // A cause of the system's is told in its words, as wherever else the game meets it.
  if (!isDamage && cause != 0) throw StorageError::OfSystem(cause);
  throw StorageError(sqlite3_errmsg(database), isDamage);
}

// While another program holds the database, for as long as the caller may wait.
struct Waiting {
  std::string path;
  double seconds;

  static int Again(void* waiting, int tries) {
    constexpr int kPause = 50;  // In milliseconds.
    const auto& self = *static_cast<const Waiting*>(waiting);
    if (tries * kPause >= self.seconds * 1000) return 0;
    if (tries == 0)
      Log::Notice("{} is held by another program; waiting up to {} s for it", self.path, self.seconds);
    sqlite3_sleep(kPause);
    return 1;
  }
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    ForgetFailures();
    Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  bool NextRow() {
    ForgetFailures();
    const int result = sqlite3_step(_statement);
    Check(_database, result);
    return result == SQLITE_ROW;
  }

  void Run(const auto&... arguments) {
    int index = 0;
    (Bind(++index, arguments), ...);
    NextRow();
    sqlite3_reset(_statement);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
  }

  // None when the value is not of the type that its row claims.
  std::optional<PreferenceValue> Value(std::string_view type, int column) const {
    const int stored = sqlite3_column_type(_statement, column);
    if (type == "text" && stored == SQLITE_TEXT) return Text(column);
    if (stored != SQLITE_INTEGER && stored != SQLITE_FLOAT) return std::nullopt;
    const double number = sqlite3_column_double(_statement, column);
    if (type == "int") return static_cast<int>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
    if (type == "float") return static_cast<float>(number);
    if (type == "bool") return number != 0;
    return std::nullopt;
  }

 private:
  void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
  void Bind(int index, std::string_view value) {
    sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

void Store(Statement& insert, const std::string& key, const PreferenceValue& value) {
  std::visit([&](const auto& held) { insert.Run(key, kTypeNames[value.index()], held); }, value);
}

constexpr const char* kInsert = "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)";

// Rolls back what is left open when a write fails.
class Transaction {
 public:
  explicit Transaction(sqlite3* database) : _database(database) {}
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!sqlite3_get_autocommit(_database)) sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* _database;
};

// The page size of a write-ahead log, from its header; none if it is not one.
std::optional<uint32_t> PageSizeOfLog(std::string_view log) {
  constexpr size_t kHeader = 32;
  if (log.size() < kHeader) return std::nullopt;
  const auto byte = [&log](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(log[at])); };
  const uint32_t magic = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
  const uint32_t pageSize = byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11);
  if ((magic & ~1u) != 0x377f0682 || pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;
  return pageSize;
}

struct Pages {
  uint32_t size;
  uint32_t count;
};

// As the header of a database gives them; none if it is not one.
std::optional<Pages> PagesOf(std::string_view header) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  if (header.size() < 32 || !header.starts_with(kMagic)) return std::nullopt;
  const auto byte = [&header](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(header[at]));
  };
  const uint32_t size = byte(16) << 8 | byte(17);
  return Pages{size == 1 ? 65536 : size, byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31)};
}

std::optional<Pages> PagesOfFile(const std::string& path) {
  std::string header(32, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(header.data(), std::ssize(header));
  header.resize(file.gcount());
  return PagesOf(header);
}

std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
  return uri + "?immutable=1";
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& name, int flags) : _database(nullptr, sqlite3_close_v2) {
  sqlite3* database = nullptr;
  ForgetFailures();
  const int result = sqlite3_open_v2(name.c_str(), &database, flags, WatchedVfs());
  _database.reset(database);
  Check(database, result);
  // Closing must not write: the file may be damaged, and is then to be kept as it was found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Write keeps the log short itself, and when it cannot, nothing else is to try on every commit.
  sqlite3_wal_autocheckpoint(database, 0);
}

PreferenceFile PreferenceFile::Open(const std::string& path, double secondsToWait) {
  PreferenceFile file(path, SQLITE_OPEN_READWRITE);
  sqlite3* database = file._database.get();
  Waiting waiting{path, secondsToWait};
  sqlite3_busy_handler(database, Waiting::Again, &waiting);
  // Another program that read or wrote the save between two of our commits could lose its change or ours;
  // holding it from the first read keeps every other one out, and also needs no index file beside it.
  file.Execute("PRAGMA locking_mode = EXCLUSIVE");
  file.Execute("SELECT key, type, value FROM preferences LIMIT 0");
  file.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // A database that is not in WAL mode yet takes its lock whole with its first write.
  file.Execute("BEGIN IMMEDIATE; COMMIT");
  sqlite3_busy_handler(database, nullptr, nullptr);
  // The file grows by a whole chunk at a time, so that moving the log into it seldom needs more room: on a
  // full disk that is what gives back the room the log took.
  int chunk = kGrowth;
  sqlite3_file_control(file._database.get(), "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
  return file;
}

PreferenceFile PreferenceFile::Peek(const std::string& path) {
  return {ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
}

std::string PreferenceFile::Image(const PreferenceMap& values) {
  PreferenceFile file(":memory:", SQLITE_OPEN_READWRITE);
  file.Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, type TEXT, value)");
  file.WriteAll(values);
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(file._database.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw StorageError("out of memory", false);
  return {bytes.get(), bytes.get() + size};
}

std::optional<PreferenceMap> PreferenceFile::ReadLogAlone(const std::string& path) {
  const std::optional<std::string> log = ReadFile(path);
  const std::optional<uint32_t> pageSize = log ? PageSizeOfLog(*log) : std::nullopt;
  if (!pageSize) return std::nullopt;
  try {
    // SQLite drops a log whose database is empty, so it is laid over one of the same page size. Where the log
    // lacks a page, the table is damaged or missing, and the check below says so.
    const TemporaryFolder scratch;
    const std::string base = scratch.Path() + "/base.db";
    {
      PreferenceFile empty(base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      empty.Execute(fmt::format("PRAGMA page_size = {}", *pageSize).c_str());
      empty.Execute(
          "PRAGMA journal_mode = WAL; CREATE TABLE placeholder(x); PRAGMA wal_checkpoint(TRUNCATE)");
    }
    scratch.Write("base.db-wal", *log);
    std::filesystem::remove(base + "-shm");
    return Open(base).ReadAll();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::uintmax_t PreferenceFile::RoomStillNeeded(const std::string& path) {
  const std::uintmax_t database = std::max<std::uintmax_t>(SizeOf(path), kGrowth);
  // The last commit may take the log past its limit, by at most the whole database.
  const std::uintmax_t longestLog = kLongestLog + database;
  return longestLog - std::min(longestLog, SizeOf(path + "-wal")) + kGrowth + database;
}

std::uintmax_t PreferenceFile::RoomToWrite(const std::string& path, const PreferenceMap& values,
                                           const PreferenceKeys& keys) {
  const std::string image = Image(values);
  const Pages fresh = PagesOf(image).value();
  const std::optional<Pages> stored = PagesOfFile(path);
  // A fresh image is made into a database with a write-ahead log through a rollback journal of its first
  // page.
  if (!stored) return image.size() + kJournalHeader + kJournalPageHeader + fresh.size;
  // Each key rewrites its page and at most one that it splits off, and a commit may rewrite the first page
  // and one of the list of free ones; but no commit rewrites more than all pages, and what they grow by as a
  // commit moves rows between them.
  const std::uintmax_t all = std::max(stored->count, fresh.count);
  const std::uintmax_t pages = std::min<std::uintmax_t>(2 * keys.size() + 2, all + all / 4 + 2);
  return kLogHeader + pages * (kLogPageHeader + stored->size);
}

size_t PreferenceFile::LongestPath() {
  // Beside it SQLite opens files with the longest of its endings, "-journal".
  return sqlite3_vfs_find(nullptr)->mxPathname - std::strlen("-journal");
}

PreferenceMap PreferenceFile::ReadAll() {
  Statement check(_database.get(), "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") throw StorageError("it fails the integrity check", true);

  PreferenceMap values;
  for (Statement rows(_database.get(), "SELECT key, type, value FROM preferences"); rows.NextRow();) {
    if (auto value = rows.Value(rows.Text(1), 2)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& keys) {
  Statement insert(_database.get(), kInsert);
  Statement remove(_database.get(), "DELETE FROM preferences WHERE key = ?");
  const Transaction transaction(_database.get());
  Execute("BEGIN IMMEDIATE");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    found == values.end() ? remove.Run(key) : Store(insert, key, found->second);
  }
  Execute("COMMIT");
  // What was committed holds whether or not the log can be moved now; if not, it is tried at the next write.
  if (LogSize() > kLongestLog) GiveBackRoom();
}

void PreferenceFile::WriteAll(const PreferenceMap& values) {
  Statement insert(_database.get(), kInsert);
  const Transaction transaction(_database.get());
  Execute("BEGIN IMMEDIATE; DELETE FROM preferences");
  for (const auto& [key, value] : values) Store(insert, key, value);
  Execute("COMMIT");
}

void PreferenceFile::Sync() {
  try {
    Checkpoint();
  } catch (const StorageError& error) {
    // Commits are not synced as they are made, so until the log is moved, they last only once it is synced.
    if (error.isDamage || error.isHeld) throw;
    sqlite3_file* log = nullptr;
    sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (!log || !log->pMethods) throw;
    ForgetFailures();
    if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK) return;
    throw tFailure == 0 ? error : StorageError::OfSystem(tFailure);
  }
}

void PreferenceFile::Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void PreferenceFile::GiveBackRoom() noexcept {
  try {
    Checkpoint();
  } catch (const StorageError&) {
    // What the log holds is still to be moved; the next write tries again.
  }
}

bool PreferenceFile::HasMoved() const {
  int hasMoved = 0;
  sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
  return hasMoved != 0;
}

std::uintmax_t PreferenceFile::LogSize() const {
  return SizeOf(std::string(sqlite3_db_filename(_database.get(), "main")) + "-wal");
}

void PreferenceFile::Execute(const char* sql) {
  ForgetFailures();
  Check(_database.get(), sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}
