/*
 * Reads and writes small files in the device's data folder, with Base64 applied on request to the
 * name, the contents or both. Saving and loading check the name first and then build the path
 * through PathOf, so a file saved under an encoded name is found only when the same encoding is
 * asked for. Text travels through the same byte writer and reader as raw bytes, encoded before the
 * write and decoded after the read.
 */
#include "app/core/file_save_util.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/stack_trace.h"
#include "engine/storage/files.h"
#include "foundation/util/placeholders.h"
#include "foundation/util/string_extensions.h"

namespace Velquin::Core::FileSaveUtil {
namespace {

using Util::StringExtensions::DecodeFromBase64;
using Util::StringExtensions::EncodeToBase64;

void ReportFailure(std::string_view operation, std::string_view fileName, std::string_view cause) {
  Log::Error("[FileSaveUtil - {}] {}: {}\n{}", operation, fileName, cause, CaptureStackTrace());
}

// An empty name is refused even when it would be encoded, because the path would then have no file
// part.
bool CheckName(std::string_view operation, std::string_view fileName, bool encodesName) {
  if (fileName.empty()) {
    Log::Error("[Velquin.Core.FileSaveUtil.{}] 파일명이 비어있습니다.", operation);
    return false;
  }
  // Base64 has no dots, so an encoded name cannot climb out of the folder.
  if (encodesName || Util::IsPlainName(fileName)) return true;
  ReportFailure(operation, fileName, "not a plain file name");
  return false;
}

void WarnOfNothingToSave() { Log::Warning("[Velquin.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."); }

// The folder is tested before the path is built: with an empty folder PathOf yields "/name", which
// lies at the root. Nothing is written then, yet the result is true.
bool Write(std::string_view fileName, std::string_view bytes, bool encodesName) {
  // Like the preferences, files are not kept where there is no data folder.
  if (Device::Get().dataFolder.empty() || ReplaceFile(PathOf(fileName, encodesName), bytes)) return true;
  ReportFailure("Save", fileName, std::strerror(errno));
  return false;
}

}  // namespace

std::string PathOf(std::string_view fileName, bool encodesName) {
  return Device::Get().dataFolder + "/" + (encodesName ? EncodeToBase64(fileName) : std::string(fileName));
}

bool Save(std::string_view fileName, std::string_view text, bool encodesName, bool encodesText) {
  if (!CheckName("Save", fileName, encodesName)) return false;
  // Only a warning: the write still goes ahead, so empty text replaces what the file held.
  if (text.empty()) WarnOfNothingToSave();
  return Write(fileName, encodesText ? EncodeToBase64(text) : std::string(text), encodesName);
}

bool SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes, bool encodesName) {
  if (!CheckName("Save", fileName, encodesName)) return false;
  // Unlike empty text, a missing value stops the save and leaves the old file alone. A present but
  // empty view is still written.
  if (!bytes) WarnOfNothingToSave();
  return bytes && Write(fileName, *bytes, encodesName);
}

std::string Load(std::string_view fileName, bool encodesName, bool decodesText) {
  std::optional<std::string> text = LoadBytes(fileName, encodesName);
  if (text && decodesText) {
    text = DecodeFromBase64(*text);
    // The failed decode has already emptied text, so the caller gets "" just as for a missing
    // file, and only the log tells the two apart.
    if (!text) ReportFailure("Load", fileName, "not valid Base64");
  }
  return text.value_or("");
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool encodesName) {
  if (!CheckName("Load", fileName, encodesName)) return std::nullopt;
  const std::string path = PathOf(fileName, encodesName);
  std::optional<std::string> bytes = ReadFile(path);
  std::error_code error;
  // A missing file is an ordinary case and stays silent. The error_code overload keeps exists from
  // throwing.
  if (!bytes && std::filesystem::exists(path, error)) ReportFailure("Load", fileName, "cannot be read");
  return bytes;
}

}  // namespace Velquin::Core::FileSaveUtil
