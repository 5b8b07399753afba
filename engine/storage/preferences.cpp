#include "engine/storage/preferences.h"

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace {

constexpr double kRetrySeconds = 2;
constexpr double kSyncSeconds = 120;  // How far the last good copy may lag behind.

bool IsThere(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) || error;
}

void Replace(const std::string& path, std::string_view bytes) {
  if (!ReplaceFile(path, bytes)) throw StorageError(std::strerror(errno), false);
}

std::optional<PreferenceMap> TryPeek(const std::string& path) {
  try {
    return PreferenceFile::Peek(path).ReadAll();
  } catch (const StorageError&) {
    return std::nullopt;
  }
}

}  // namespace

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  _path = folder + "/preferences.db";
  _backupPath = folder + "/preferences.backup.db";
  if (IsThere(_path)) Load();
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
  if ((!_changed.empty() || syncIsDue) && now >= _nextRetry) Save(syncIsDue);
}

void Preferences::Sync() {
  if (!_changed.empty() || !_isSynced) Save(true);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void Preferences::Load() {
  try {
    _file = PreferenceFile::Open(_path);
    _values = _file->ReadAll();
  } catch (const StorageError& error) {
    _file.reset();
    // In a read-only folder the file cannot be opened in the usual way, though nothing is wrong with it.
    std::optional<PreferenceMap> values = error.isDamage ? std::nullopt : TryPeek(_path);
    if (!values) {
      values = TryPeek(_backupPath);
      Log::Warning("{} cannot be read ({}); {}", _path, error.what(),
                   values ? "resuming from its last good copy" : "starting afresh");
    }
    _values = std::move(values).value_or(PreferenceMap());
  }
}

void Preferences::Save(bool syncs) {
  if (_path.empty()) return _changed.clear();
  try {
    if (!_file) {
      Reconnect();
    } else if (!_changed.empty()) {
      _file->Write(_values, _changed);
    }
    _changed.clear();
    _isSynced = false;
    if (syncs) {
      _file->Sync();
      Replace(_backupPath, PreferenceFile::Image(_values));
      _isSynced = true;
      _nextSync = Time::RealNow() + kSyncSeconds;
    }
    _isFailing = false;
  } catch (const StorageError& error) {
    _file.reset();  // Rolls back what was begun.
    _nextRetry = Time::RealNow() + kRetrySeconds;
    if (!std::exchange(_isFailing, true))
      Log::Error("Cannot save {} ({}); trying again", _path, error.what());
  }
}

// What is on the disk is unknown by now, so all that is in memory is written.
void Preferences::Reconnect() {
  if (IsThere(_path)) {
    try {
      _file = PreferenceFile::Open(_path);
      _file->ReadAll();
      return _file->WriteAll(_values);
    } catch (const StorageError& error) {
      if (!error.isDamage) throw;
    }
    _file.reset();
    const std::optional<std::string> aside = SetAside(_path);
    if (!aside) throw StorageError("it is damaged and cannot be set aside", false);
    std::error_code ignored;
    std::filesystem::rename(_path + "-wal", *aside + "-wal", ignored);
  }
  Rebuild();
}

void Preferences::Rebuild() {
  std::error_code ignored;
  for (const char* leftover : {"-wal", "-shm", "-journal"})
    std::filesystem::remove(_path + leftover, ignored);
  Replace(_path, PreferenceFile::Image(_values));
  _file = PreferenceFile::Open(_path);
}
