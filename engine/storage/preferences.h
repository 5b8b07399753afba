#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/facility.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

// What kept the game's last save from reaching the disk whole.
struct SaveFailure {
  // The cause, as the line that first said saving fails put it: "the disk is full".
  std::string cause;
  // What the player can do about it, as a sentence of its own.
  std::string remedy;
  // When the game was as the disk now holds it; none without a wall clock.
  std::optional<DateTime> savedAt;
  // As it was logged.
  std::string line;
};

// Values by key that last between runs, in preferences.db. They are read from memory; all that one frame
// changed is committed together at its end, so a save is whole or absent.
//
// A failed write is logged and tried again while the game goes on, without keeping the room it took. A last
// good copy that cannot be renewed is told of, but is no failure: the database holds the game. A damaged or
// missing database is replaced by the newest state still to be read, and what cannot be read is kept aside
// once, never written over; one damaged in play is written anew from memory. A save that is there but cannot
// be read or written for any other reason (rights, limits, another program that keeps holding it) ends the
// start, saying why, and nothing is replaced. While the game runs the database is its alone. A folder
// removed in play is made and locked again, and the whole save is written into it. What the save has to tell
// beyond its failures is logged as notices, which every log keeps.
class Preferences : public Facility<Preferences> {
 public:
  // Makes the folder and keeps other games out of it. With no folder, nothing is stored. Throws a
  // StorageError that names the file and the cause when the save can neither be resumed whole nor written.
  explicit Preferences(const std::string& folder);

  // A key that is missing or holds another type gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0) { return Read(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0) { return Read(key, fallback); }
  static bool GetBool(std::string_view key, bool fallback = false) { return Read(key, fallback); }
  static std::string GetText(std::string_view key, std::string fallback = {}) {
    return Read(key, std::move(fallback));
  }

  static void SetInt(std::string_view key, int value) { Get().Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Get().Set(key, value); }
  static void SetBool(std::string_view key, bool value) { Get().Set(key, value); }
  static void SetText(std::string_view key, std::string value) { Get().Set(key, std::move(value)); }

  static bool Has(std::string_view key) { return Get()._values.contains(key); }
  static void Delete(std::string_view key);
  static void DeleteAll();
  static const PreferenceMap& All() { return Get()._values; }

  // At the end of a frame. Survives the process being killed.
  void Commit();
  // Commits now, and so that it survives a power cut. Also renews the last good copy.
  void Sync();
  // The same as the game ends, waiting a little for another program that holds the save meanwhile if
  // `waits`. A failure is always logged, whatever was said of others, with the file, the cause and how old
  // the save is. None once the disk holds all that memory does, so that it lasts, even if the last good copy
  // could not be renewed, which is then said. It may be called again, once there may be room.
  std::optional<SaveFailure> SyncBeforeEnd(bool waits = true);

  // The room on the disk that saving may take beyond what its files hold now. Whatever else the game writes
  // into the folder leaves it free.
  std::uintmax_t RoomStillNeeded() const;

 private:
  template <class T>
  static T Read(std::string_view key, T fallback) {
    const auto found = Get()._values.find(key);
    const T* value = found == Get()._values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, PreferenceValue value);
  void CheckCanSave() const;
  void Load();
  void Resume(std::string_view problem);
  // Failures of one kind that go on: the first is told at once, then at most one line a minute says how many
  // more there were, and one line their end.
  class Tally {
   public:
    // The failures not told before this one, if this one is to be told.
    std::optional<int> Failed(double now);
    // The failures not told, if failures were told and this is their end.
    std::optional<int> Ended();

   private:
    int _untold = 0;
    std::optional<double> _toldAt;
    bool _isTold = false;
  };

  bool IsSaved() const { return _changed.empty() && _isSynced; }
  // False if it failed, whose cause is kept in `_failure`.
  bool Save(bool syncs);
  bool Fail(const StorageError& error);
  // After a failed save: whether the disk holds all that memory does all the same.
  bool HoldsAll(bool syncs);
  // The disk holds all that memory does as of now, though not yet so that it survives a power cut.
  void HoldsAllFromNow();
  void RenewCopy();
  // The same cause in the same words in every line that says it.
  std::string Cause(const StorageError& error) const;
  // What the player can do about the last failure.
  std::string Remedy() const;
  // What the disk lacks of the room that writing what memory holds may take, in bytes.
  std::uintmax_t RoomLacking() const;
  bool CanWriteFolder() const;
  void SayFailed();
  void SayWorks();
  void Disconnect(std::string_view why);
  void Reconnect();
  void SetDamagedAside(std::string_view problem);
  void TakeFolderAgain();
  void Rebuild();
  // Under a new name, with a notice. False if it cannot.
  static bool KeepAside(const std::string& path);

  std::string _folder;
  std::optional<FolderLock> _lock;
  std::string _path;
  std::string _backupPath;
  std::optional<PreferenceFile> _file;
  PreferenceMap _values;
  PreferenceKeys _changed;
  double _secondsToWait = 0;
  bool _isEnding = false;
  std::optional<StorageError> _error;
  std::string _failure;
  // Empty while the last good copy is as new as the database.
  std::string _copyFailure;
  // When the game was as the disk now holds it; none without a wall clock.
  std::optional<DateTime> _savedAt;
  // When the game was as its last good copy holds it; none without a wall clock or a copy.
  std::optional<DateTime> _copiedAt;
  Tally _saveFailures;
  Tally _copyFailures;
  // False while an unreadable last good copy could not be kept aside.
  bool _mayReplaceBackup = true;
  bool _isSynced = false;
  double _nextRetry = 0;
  double _nextSync = 0;
};
