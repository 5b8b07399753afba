/*
 * Turns a path and an extension into a file on disk and reads it whole. Has and Open both go
 * through Locate, so they agree on which folder wins, and trouble with a path or file is thrown as
 * a LoadError.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

std::string AssetFile::ReadBytes() const {
  // Opened at its end, so that tellg gives the size to allocate.
  std::ifstream stream(fullPath, std::ios::binary | std::ios::ate);
  if (!stream) Fail("cannot be opened");
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) Fail("cannot be read");
  return bytes;
}

void AssetFile::Fail(std::string_view problem) const {
  throw LoadError(fmt::format("{}: {}", name, problem));
}

bool Assets::Has(std::string_view path, std::string_view extension) const {
  return Locate(path, extension).has_value();
}

AssetFile Assets::Open(std::string_view path, std::string_view extension) const {
  if (std::optional<AssetFile> file = Locate(path, extension)) return std::move(*file);
  // Locate gives none for both causes, so the path is checked again to tell them apart.
  const char* problem = IsPlainPath(path) ? "no such file" : "not a plain path inside the resources folder";
  throw LoadError(fmt::format("{}{}: {}", path, extension, problem));
}

std::optional<AssetFile> Assets::Locate(std::string_view path, std::string_view extension) const {
  if (!IsPlainPath(path)) return std::nullopt;
  const std::string name = fmt::format("{}{}", path, extension);
  for (const std::string* folder : {&_overlay, &_folder}) {
    const std::string fullPath = *folder + "/" + name;
    std::error_code ignored;
    // An unset folder is skipped, or "" + "/" would search from the root of the file system.
    if (!folder->empty() && std::filesystem::is_regular_file(fullPath, ignored))
      return AssetFile{name, fullPath};
  }
  return std::nullopt;
}

std::string FindResourcesFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

bool IsPlainPath(std::string_view path) {
  const auto isPlain = [](unsigned char c) {
    return std::isalnum(c) || std::string_view("_-./").find(c) != std::string_view::npos;
  };
  // With the added slashes, two searches cover both ends too: "/etc" becomes "//etc/", an empty
  // path becomes "//", and "../x" becomes "/../x/".
  const std::string framed = fmt::format("/{}/", path);
  return std::ranges::all_of(path, isPlain) && framed.find("//") == std::string::npos &&
         framed.find("/.") == std::string::npos;
}
