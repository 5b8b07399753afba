#pragma once

#include <cstdint>
#include <filesystem>

// A disk of a few hundred kilobytes over `folder`, holding what the folder held. Mounting needs the
// superuser, and happens in a namespace of the test's own.
class SmallDisk {
 public:
  static bool CanMount();

  SmallDisk(const std::filesystem::path& folder, int kilobytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  // Takes up all the room but `kilobytes`.
  void Fill(int kilobytes = 0) const;
  void Empty() const;
  std::uintmax_t Room() const { return std::filesystem::space(_folder).available; }

 private:
  std::filesystem::path _folder;
  std::filesystem::path _aside;
};
