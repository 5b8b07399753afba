#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small files directly in the data folder. "Encoded" is Base64 of UTF-16LE. A failure is logged, never
// thrown.
namespace Velquin::Core::FileSaveUtil {

// The file is replaced whole or not at all; false for the latter.
bool Save(std::string_view fileName, std::string_view text, bool encodesName, bool encodesText);
bool SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes, bool encodesName);

// Empty, or none, when the file is missing or cannot be read.
std::string Load(std::string_view fileName, bool encodesName, bool decodesText);
std::optional<std::string> LoadBytes(std::string_view fileName, bool encodesName);

std::string PathOf(std::string_view fileName, bool encodesName);

}  // namespace Velquin::Core::FileSaveUtil
