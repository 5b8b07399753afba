#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }
  // Makes the folders on the way.
  void Write(std::string_view name, std::string_view content) const;
  // Empty when there is no such file.
  std::string Read(std::string_view name) const;

 private:
  std::string _path;
};
