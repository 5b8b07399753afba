#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// 0 when the file is missing or cannot be measured.
std::uintmax_t SizeOf(const std::string& path);

// Writes, syncs and renames, so the file holds the old bytes or the new whenever the process dies.
// On failure the file is as it was, and errno says why.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

// Keeps a damaged file under the first name "<path>.damaged-N" that is free both for it and for a log beside
// it, "<path>.damaged-N-wal", and returns that name. The file itself stays for the caller to replace. It is
// copied where the disk cannot give it a second name, or where `mayLink` is false, as on such a disk.
[[nodiscard]] std::optional<std::string> SetAside(const std::string& path, bool mayLink = true);

// Makes the data folder and keeps other games out of it for as long as this lives.
// Throws if another has it, or if it cannot be made or locked, naming the folder and the cause.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False once the folder has been removed or replaced, which also leaves it open to others.
  bool IsHeld() const;

 private:
  std::string _folder;
  int _descriptor = -1;
};

// "moccaro" under $XDG_DATA_HOME, or else under ~/.local/share, where ~ is $HOME or else the home that the
// password database gives the user. Values that are not absolute paths count as unset. Throws if there is no
// home at all.
std::string DefaultDataFolder();
