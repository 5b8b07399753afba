/*
 * Covers a folder with a tmpfs of limited size: the constructor moves the real folder aside,
 * mounts and copies its contents in, and the destructor unmounts and moves it back, so changes
 * made meanwhile are lost.
 */
#include "tests/support/small_disk.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

bool SmallDisk::CanMount() { return geteuid() == 0 && unshare(CLONE_NEWNS) == 0; }

SmallDisk::SmallDisk(const fs::path& folder, int kilobytes)
    : _folder(folder), _aside(folder.string() + ".aside") {
  // A new namespace inherits shared propagation, through which the mount below would still reach
  // the system's own.
  EXPECT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
  fs::rename(_folder, _aside);
  fs::create_directory(_folder);
  EXPECT_EQ(mount("tmpfs", _folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()), 0);
  fs::copy(_aside, _folder, fs::copy_options::recursive);
}

SmallDisk::~SmallDisk() {
  umount2(_folder.c_str(), MNT_DETACH);
  fs::remove_all(_folder);
  fs::rename(_aside, _folder);
}

void SmallDisk::Fill(int kilobytes) const {
  const fs::path filler = _folder / "filler";
  {
    std::ofstream file(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (file.write(block.data(), std::ssize(block))) file.flush();
  }
  // Taking the smaller size keeps the subtraction from wrapping when more room is asked for than
  // the filler holds.
  fs::resize_file(filler,
                  fs::file_size(filler) - std::min<std::uintmax_t>(fs::file_size(filler), kilobytes << 10));
}

void SmallDisk::Empty() const { fs::remove(_folder / "filler"); }
