#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace {

constexpr double kRetrySeconds = 2;
constexpr double kSyncSeconds = 120;  // How far the last good copy may lag behind.
// Another program may hold the save for a moment as the game starts or ends; in play it is not waited for.
constexpr double kWaitSeconds = 5;
// The first failure to save is logged at once, and then at most one line this often.
constexpr double kFailureLogSeconds = 60;
// Beside the file SQLite keeps a write-ahead log or a rollback journal, which may hold what the file lacks,
// and an index that it can make again.
constexpr const char* kLogs[] = {"-wal", "-journal"};
constexpr const char* kIndex = "-shm";

bool IsThere(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) || error;
}

void Replace(const std::string& path, std::string_view bytes) {
  if (!ReplaceFile(path, bytes)) throw StorageError::OfSystem(errno);
}

// The keys whose values are not the same in both.
PreferenceKeys Differences(const PreferenceMap& stored, const PreferenceMap& values) {
  PreferenceKeys keys;
  for (const auto& [key, value] : stored) {
    if (const auto found = values.find(key); found == values.end() || found->second != value)
      keys.insert(key);
  }
  for (const auto& [key, value] : values) {
    if (!stored.contains(key)) keys.insert(key);
  }
  return keys;
}

std::optional<DateTime> Now() { return WallClock::Exists() ? std::optional(WallClock::Now()) : std::nullopt; }

// By the game's clock: the file is as old on it as on the system's.
std::optional<DateTime> WrittenAt(const std::string& path) {
  const std::optional<DateTime> now = Now();
  struct stat status {};
  if (!now || stat(path.c_str(), &status) != 0) return std::nullopt;
  return now->Later(-std::max<int64_t>(0, time(nullptr) - status.st_mtime));
}

StorageError CannotOpen(const std::string& path, std::string_view cause) {
  return StorageError(fmt::format("the save {} cannot be opened ({})", path, cause), false);
}

// None if it is damaged; a file that cannot be read for any other reason is no reason to start afresh.
std::optional<PreferenceMap> TryPeek(const std::string& path) {
  try {
    return PreferenceFile::Peek(path).ReadAll();
  } catch (const StorageError& error) {
    if (!error.isDamage) throw CannotOpen(path, error.what());
    return std::nullopt;
  }
}

}  // namespace

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  _folder = folder;
  _lock.emplace(folder);
  _path = folder + "/preferences.db";
  _backupPath = folder + "/preferences.backup.db";
  CheckCanSave();
  Load();
  _savedAt = Now();
  // Written in a game before this one, unless this one resumed from it.
  if (!_copiedAt) _copiedAt = WrittenAt(_backupPath);
}

void Preferences::Delete(std::string_view key) {
  if (Get()._values.erase(std::string(key)) > 0) Get()._changed.emplace(key);
}

void Preferences::DeleteAll() {
  for (const auto& entry : std::exchange(Get()._values, {})) Get()._changed.insert(entry.first);
}

void Preferences::Commit() {
  const double now = Time::RealNow();
  const bool syncIsDue = now >= _nextSync && (!_isSynced || !_changed.empty());
  if ((!_changed.empty() || syncIsDue) && now >= _nextRetry && !Save(syncIsDue)) SayFailed();
}

void Preferences::Sync() {
  if (!IsSaved() && !Save(true)) SayFailed();
}

// The player who ends the game, or whoever ended it, has to hear of what is not saved, however lately saving
// was said to fail.
std::optional<SaveFailure> Preferences::SyncBeforeEnd(bool waits) {
  _secondsToWait = waits ? kWaitSeconds : 0;
  _isEnding = true;
  const bool saved = IsSaved() || Save(true);
  _isEnding = false;
  _secondsToWait = 0;
  if (saved) {
    if (!_copyFailure.empty()) {
      Log::Notice("The last good copy {} could not be renewed ({}): {} holds the game", _backupPath,
                  _copyFailure, _path);
    }
    return std::nullopt;
  }
  // The next start resumes from what the disk holds, so what quitting loses is what was played since then.
  std::string said = fmt::format("The last save of {} failed ({})", _path, _failure);
  std::optional<DateTime> heldAt = _savedAt;
  if (IsThere(_path)) {
    if (_savedAt) said += fmt::format(": it holds the game as it was at {}", _savedAt->ToString());
  } else if (IsThere(_backupPath) && _mayReplaceBackup) {
    heldAt = _copiedAt;
    said += fmt::format(": the disk holds only its last good copy {}", _backupPath);
    if (_copiedAt) said += fmt::format(", of the game as it was at {}", _copiedAt->ToString());
  } else {
    heldAt.reset();
    said += ": the disk holds no save of this game yet";
  }
  Log::Error("{}", said);
  return SaveFailure{_failure, Remedy(), heldAt, said};
}

std::uintmax_t Preferences::RoomStillNeeded() const {
  return _path.empty() ? 0 : PreferenceFile::RoomStillNeeded(_path);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

// A game that could not be saved would be played in vain, so the player hears of it before playing. A disk
// that is full is another matter: room may come while the game runs, and saving catches up then.
void Preferences::CheckCanSave() const {
  std::error_code unresolved;
  const std::string resolved = std::filesystem::canonical(_folder, unresolved);
  const std::string& longest = unresolved ? _backupPath : resolved + "/preferences.backup.db";
  if (longest.size() > PreferenceFile::LongestPath()) {
    throw StorageError(
        fmt::format("the data folder {} has a path too long for its save, whose files can have "
                    "paths of at most {} characters: give it a shorter one in XDG_DATA_HOME",
                    _folder, PreferenceFile::LongestPath()),
        false);
  }
  if (faccessat(AT_FDCWD, _folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw StorageError(
        fmt::format("the data folder {} cannot be written ({})", _folder, std::strerror(errno)), false);
  }
  for (const std::string& path : {_path, _path + kLogs[0], _path + kLogs[1]}) {
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (file >= 0) {
      close(file);
    } else if (errno != ENOENT) {
      throw StorageError(fmt::format("{} cannot be read and written ({})", path, std::strerror(errno)),
                         false);
    }
  }
}

void Preferences::Load() {
  if (!IsThere(_path)) {
    const bool isNew = std::ranges::none_of(kLogs, [this](const char* end) { return IsThere(_path + end); });
    if (!isNew || IsThere(_backupPath)) Resume("is missing");
    return;
  }
  try {
    _file = PreferenceFile::Open(_path, kWaitSeconds);
    _values = _file->ReadAll();
  } catch (const StorageError& error) {
    _file.reset();
    if (error.isDamage) return Resume(fmt::format("cannot be read ({})", error.what()));
    // A full disk may keep SQLite from making what it needs beside the file. The file alone is the whole save
    // while its log holds nothing.
    if (!error.isNoRoom || SizeOf(_path + kLogs[0]) > 0) throw CannotOpen(_path, error.what());
    std::optional<PreferenceMap> values = TryPeek(_path);
    if (!values) return Resume("cannot be read (it fails the integrity check)");
    _values = std::move(*values);
  }
}

// From the newest state that can still be read. What cannot is kept aside before anything replaces it.
void Preferences::Resume(std::string_view problem) {
  std::optional<PreferenceMap> values;
  std::string_view from = "its write-ahead log";
  if (!IsThere(_path)) values = PreferenceFile::ReadLogAlone(_path + "-wal");
  if (!values && IsThere(_backupPath)) {
    values = TryPeek(_backupPath);
    from = "its last good copy";
    if (values) _copiedAt = Now();
  }
  if (!values) {
    from = "nothing: starting afresh";
    _mayReplaceBackup = !IsThere(_backupPath) || KeepAside(_backupPath);
  }
  Log::Notice("{} {}; resuming from {}", _path, problem, from);
  _values = std::move(values).value_or(PreferenceMap());
}

bool Preferences::Save(bool syncs) {
  if (_path.empty()) {
    _changed.clear();
    return true;
  }
  try {
    if (_file && _file->HasMoved()) Disconnect("was removed or replaced");
    if (!_file) {
      Reconnect();
      // The last good copy may have gone with the database.
      syncs = syncs || !IsThere(_backupPath);
    }
    if (!_changed.empty()) _file->Write(_values, _changed);
    HoldsAllFromNow();
    if (syncs) _file->Sync();
  } catch (const StorageError& error) {
    // Only a damaged file is let go, to be set aside.
    if (_file && error.isDamage) _file.reset();
    if (!HoldsAll(syncs)) return Fail(error);
  }
  SayWorks();
  if (syncs) RenewCopy();
  return true;
}

// A failed write is rolled back, and what it was to write is written at the next try. The file stays open,
// since closing it would let another program take it meanwhile.
bool Preferences::Fail(const StorageError& error) {
  if (_file) _file->GiveBackRoom();
  _nextRetry = Time::RealNow() + kRetrySeconds;
  _error = error;
  _failure = Cause(error);
  return false;
}

// As when a value was changed and changed back, or a game that did nothing has ended.
bool Preferences::HoldsAll(bool syncs) {
  if (!_file) return false;
  try {
    if (!Differences(_file->ReadAll(), _values).empty()) return false;
    if (syncs) _file->Sync();
  } catch (const StorageError&) {
    return false;
  }
  HoldsAllFromNow();
  return true;
}

void Preferences::HoldsAllFromNow() {
  _changed.clear();
  _savedAt = Now();
  _isSynced = false;
}

// Until this works the copy lags behind, and is tried again a little later, while commits go on as before.
void Preferences::RenewCopy() {
  const double now = Time::RealNow();
  try {
    if (_mayReplaceBackup) {
      Replace(_backupPath, PreferenceFile::Image(_values));
      _copiedAt = _savedAt;
    }
  } catch (const StorageError& error) {
    _copyFailure = Cause(error);
    _nextSync = now + kRetrySeconds;
    // The last save says it its own way.
    if (const std::optional<int> untold = _copyFailures.Failed(now); untold && !_isEnding) {
      Log::Notice("The last good copy {} cannot be renewed ({}); {} holds the game; trying again{}",
                  _backupPath, _copyFailure, _path,
                  *untold > 0 ? fmt::format(", as {} more failed since the last word of it", *untold) : "");
    }
    return;
  }
  _copyFailure.clear();
  _isSynced = true;
  _nextSync = now + kSyncSeconds;
  if (const std::optional<int> untold = _copyFailures.Ended()) {
    Log::Notice("The last good copy {} is renewed again{}", _backupPath,
                *untold > 0 ? fmt::format(", after {} more tries that failed", *untold) : "");
  }
}

// Lost rights are told as the folder or the file that can no longer be written: the system's words say
// neither.
std::string Preferences::Cause(const StorageError& error) const {
  if (!error.IsLostRight()) return error.what();
  return CanWriteFolder() ? "the file can no longer be written"
                          : fmt::format("the folder {} can no longer be written", _folder);
}

std::string Preferences::Remedy() const {
  if (!_error) return {};
  if (_error->isHeld) return "Close the program that holds the save.";
  if (_error->cause == EFBIG) return "Raise the limit on the size of the files that the game may write.";
  if (_error->isNoRoom) {
    constexpr std::uintmax_t kKilobyte = 1024;
    const std::uintmax_t lacking = RoomLacking();
    // As under a quota that the disk does not show, or where room was taken and given back meanwhile.
    if (lacking == 0) return "Make room on the disk for the save.";
    return fmt::format("Make room on the disk: the save needs {} kB more.",
                       (lacking + kKilobyte - 1) / kKilobyte);
  }
  if (_error->cause == EROFS) return fmt::format("Make the disk that holds {} writable again.", _folder);
  if (_error->IsLostRight()) {
    return fmt::format("Give the game back the right to write to {}.", CanWriteFolder() ? _path : _folder);
  }
  return fmt::format("See to what keeps the game from writing to {}.", _folder);
}

std::uintmax_t Preferences::RoomLacking() const {
  const std::uintmax_t needed = PreferenceFile::RoomToWrite(_path, _values, _changed);
  struct statvfs disk {};
  if (statvfs(_folder.c_str(), &disk) != 0 || disk.f_frsize == 0) return needed;
  // Files take whole blocks.
  const std::uintmax_t blocks = (needed + disk.f_frsize - 1) / disk.f_frsize;
  return blocks > disk.f_bavail ? (blocks - disk.f_bavail) * disk.f_frsize : 0;
}

bool Preferences::CanWriteFolder() const {
  return faccessat(AT_FDCWD, _folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Saves that fail and work by turns say so once a minute at most, not at every turn.
void Preferences::SayFailed() {
  const std::optional<int> untold = _saveFailures.Failed(Time::RealNow());
  if (!untold) return;
  Log::Error("Cannot save {} ({}); trying again{}", _path, _failure,
             *untold > 0 ? fmt::format(", as {} more failed since the last word of it", *untold) : "");
}

void Preferences::SayWorks() {
  const std::optional<int> untold = _saveFailures.Ended();
  if (!untold) return;
  Log::Notice("Saving {} works again{}", _path,
              *untold > 0 ? fmt::format(", after {} more tries that failed", *untold) : "");
}

std::optional<int> Preferences::Tally::Failed(double now) {
  if (_toldAt && now < *_toldAt + kFailureLogSeconds) {
    ++_untold;
    return std::nullopt;
  }
  _toldAt = now;
  _isTold = true;
  return std::exchange(_untold, 0);
}

std::optional<int> Preferences::Tally::Ended() {
  if (!std::exchange(_isTold, false)) return std::nullopt;
  return std::exchange(_untold, 0);
}

void Preferences::Disconnect(std::string_view why) {
  Log::Notice("{} {} while in use; writing it anew", _path, why);
  // All that the old file held is in memory, so its log is of no further use.
  _file->GiveBackRoom();
  _file.reset();
}

// What is on the disk is unknown by now, so whatever differs from memory is to be written, until it is.
void Preferences::Reconnect() {
  if (!_lock || !_lock->IsHeld()) TakeFolderAgain();
  if (IsThere(_path)) {
    try {
      PreferenceFile file = PreferenceFile::Open(_path, _secondsToWait);
      _changed.merge(Differences(file.ReadAll(), _values));
      _file = std::move(file);
      return _file->Sync();  // Frees the room that a long log takes before it grows again.
    } catch (const StorageError& error) {
      if (!error.isDamage) throw;
      _file.reset();
      SetDamagedAside(error.what());
    }
  }
  Rebuild();
}

// Once kept, the damaged file is gone from its place, so that a rebuild that has to wait for room finds
// nothing to keep again at its next try.
void Preferences::SetDamagedAside(std::string_view problem) {
  const std::optional<std::string> aside = SetAside(_path);
  if (!aside) throw StorageError("it is damaged and cannot be set aside", false);
  std::error_code ignored;
  std::filesystem::rename(_path + "-wal", *aside + "-wal", ignored);
  std::filesystem::remove(_path, ignored);
  Log::Notice("{} cannot be read ({}); it is kept as {}, and written anew from the game", _path, problem,
              *aside);
}

// As at the start: a folder that was removed or replaced is made and locked again, or left to the game that
// took it meanwhile.
void Preferences::TakeFolderAgain() {
  const bool wasRemoved = !IsThere(_folder);
  _lock.reset();
  try {
    _lock.emplace(_folder);
  } catch (const std::runtime_error& error) {
    throw StorageError(error.what(), false);
  }
  if (wasRemoved && IsThere(_folder))
    Log::Notice("The data folder {} was removed while in use; it is made again", _folder);
}

void Preferences::Rebuild() {
  // A log or journal left over would be taken as part of the new file. What it holds may be all that is left
  // of a game, so it is kept.
  std::error_code ignored;
  for (const char* log : kLogs) {
    if (SizeOf(_path + log) > 0 && !KeepAside(_path + log))
      throw StorageError(_path + log + " cannot be kept aside", false);
    std::filesystem::remove(_path + log, ignored);
  }
  std::filesystem::remove(_path + kIndex, ignored);
  Replace(_path, PreferenceFile::Image(_values));
  // The file holds all that memory does, whatever fails after.
  HoldsAllFromNow();
  _file = PreferenceFile::Open(_path, _secondsToWait);
}

bool Preferences::KeepAside(const std::string& path) {
  const std::optional<std::string> aside = SetAside(path);
  if (!aside) return false;
  Log::Notice("{} is kept as {}", path, *aside);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return true;
}
