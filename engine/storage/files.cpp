/*
 * Reads, replaces and sets aside whole files, and finds and locks the folder for them. ReplaceFile
 * writes a draft beside the target, syncs it, renames it over the target and then syncs the
 * folder; the order matters, as the name must not lead to bytes that are not on the disk yet. The
 * file functions report failure by what they return, while FolderLock and DefaultDataFolder throw.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // A write may take only part of the bytes, say 6 of 10, and the next round offers the other 4.
    // An interrupted one is tried again.
    if (written < 0 && errno != EINTR) break;
    if (written > 0) bytes.remove_prefix(written);
  }
  const bool isWhole = bytes.empty() && fsync(file) == 0;
  // close stands first in the condition so that it runs even when the sync failed; its own failure
  // counts too.
  return close(file) == 0 && isWhole;
}

// The rename is sure to outlast a power cut only once the folder is synced. The file has been
// replaced by then, so a failure here is not told.
void SyncFolderOf(const std::string& path) {
  const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// None unless it is set to an absolute path: a relative one would depend on where the game was started.
std::optional<fs::path> AbsoluteFolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

// As the password database has it, or none.
std::optional<fs::path> HomeOfThisUser() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit; the buffer then starts at 1024 and doubles for as
  // long as the entry does not fit.
  std::vector<char> buffer(suggested > 0 ? suggested : 1024);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    buffer.resize(buffer.size() * 2);
  if (!found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute()) return std::nullopt;
  return found->pw_dir;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since it was measured fails the read and gives none; an empty one gives an
  // empty string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(path, missing);
  return missing ? 0 : size;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  if (WriteAndSync(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);
    return true;
  }
  // unlink may change errno, which the caller is to read.
  const int cause = errno;
  unlink(draft.c_str());
  errno = cause;
  return false;
}

std::optional<std::string> SetAside(const std::string& path, bool mayLink) {
  const auto isTaken = [](const std::string& name) {
    std::error_code error;
    return fs::exists(name, error);
  };
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}.damaged-{}", path, number);
    // If only "save.damaged-1-wal" exists, number 1 still counts as taken and 2 is tried.
    if (isTaken(aside) || isTaken(aside + "-wal")) continue;
    std::error_code error;
    // A second name needs no room on the disk, but not every file system has them.
    if (mayLink) fs::create_hard_link(path, aside, error);
    // The link shares its bytes with `path`, so the caller has to put a new file in its place, as
    // ReplaceFile does; writing into the old one would change both.
    if (mayLink && !error) return aside;
    if (fs::copy_file(path, aside, error)) return aside;
    // What a full disk let through would take the name, and the room, that the next try needs.
    fs::remove(aside, error);
    return std::nullopt;
  }
}

FolderLock::FolderLock(const std::string& folder) : _folder(folder) {
  std::error_code notMade;
  fs::create_directories(folder, notMade);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    // When the folder could not be made, open says merely that it is not there, so the earlier
    // failure is the one worth telling.
    const std::string cause = notMade && errno == ENOENT ? notMade.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("the data folder {} cannot be opened ({})", folder, cause));
  }
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int cause = errno;
  // The destructor does not run for a constructor that throws, so the descriptor is closed here.
  close(_descriptor);
  if (cause == EWOULDBLOCK)
    throw std::runtime_error(fmt::format("Moccaro is already running with the data in {}", folder));
  throw std::runtime_error(
      fmt::format("the data folder {} cannot be locked ({})", folder, std::strerror(cause)));
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

bool FolderLock::IsHeld() const {
  struct stat held {};
  struct stat there {};
  // The open descriptor keeps the locked folder's inode from being used again, so a new folder
  // under the same path differs in device or inode.
  return _descriptor >= 0 && fstat(_descriptor, &held) == 0 && stat(_folder.c_str(), &there) == 0 &&
         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

std::string DefaultDataFolder() {
  if (const auto dataHome = AbsoluteFolderIn("XDG_DATA_HOME")) return *dataHome / "moccaro";
  std::optional<fs::path> home = AbsoluteFolderIn("HOME");
  if (!home) home = HomeOfThisUser();
  if (!home)
    throw std::runtime_error("there is no home folder to keep the game in: set HOME or XDG_DATA_HOME");
  return *home / ".local/share/moccaro";
}
