/*
 * Keeps each object's files in a directory of its own under the system's temporary folder, and
 * deletes that directory with it.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "moccaro-XXXXXX") {
  // Replaces the six X in `_path` itself.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  // Failure to delete is ignored, as a destructor must not throw.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view content) const {
  const fs::path file = fs::path(_path) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(std::string_view name) const {
  std::ifstream stream(fs::path(_path) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}
