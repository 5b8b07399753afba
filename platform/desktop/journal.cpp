/*
 * Formats service calls as lines of JSON and appends them to a file of limited size, giving way to
 * the save when the disk is short. Write composes the line in memory; Append opens the file if
 * needed, sets a full one aside, checks the room, notes skipped lines and emits. _size mirrors the
 * length of the open file, since both the size limit and the undoing of a torn line rely on it.
 */
#include "platform/desktop/journal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace {

using Line = fmt::basic_memory_buffer<char, 2048>;

constexpr std::string_view kName = "/journal.jsonl";
constexpr std::string_view kOldName = "/journal.old.jsonl";
constexpr size_t kLongestText = 4096;
constexpr char32_t kMalformed = 0xFFFD;

void Put(Line& line, std::string_view text) {
  line.push_back('"');
  // Cut by bytes, so that one long text cannot swell the line.
  for (text = text.substr(0, kLongestText); !text.empty();) {
    const char* bytes = text.data();
    const char32_t character = TakeCharacter(text);
    if (character == '"' || character == '\\') line.push_back('\\');
    if (character < ' ' || character == kMalformed) {
      fmt::format_to(fmt::appender(line), "\\u{:04x}", static_cast<uint32_t>(character));
    } else {
      line.append(bytes, text.data());
    }
  }
  line.push_back('"');
}

void Put(Line& line, auto number) {
  // JSON has no NaN or infinity. A bool passes as finite and is printed as true or false.
  if (!std::isfinite(static_cast<double>(number))) return line.append(std::string_view("null"));
  fmt::format_to(fmt::appender(line), "{}", number);
}

void Compose(Line& line, std::string_view service, std::string_view call,
             std::span<const JournalField> args) {
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  fmt::format_to(fmt::appender(line), R"({{"time":"{}-{:02}-{:02} {:02}:{:02}:{:02}","frame":{},)", now.year,
                 now.month, now.day, now.hour, now.minute, now.second, Time::Frame());
  // The service name goes in unescaped, so it must hold no quote, backslash or control character.
  fmt::format_to(fmt::appender(line), R"("service":"{}","call":)", service);
  Put(line, call);
  line.append(std::string_view(R"(,"args":{)"));
  for (const JournalField& field : args) {
    if (&field != args.data()) line.push_back(',');
    Put(line, field.name);
    line.push_back(':');
    std::visit([&line](auto value) { Put(line, value); }, field.value);
  }
  line.append(std::string_view("}}\n"));
}

}  // namespace

void Journal::Write(std::string_view service, std::string_view call, std::span<const JournalField> args) {
  Line line;
  Compose(line, service, call, args);
  Append({line.data(), line.size()});
}

void Journal::Append(std::string_view line) {
  Open();
  if (_file >= 0 && _size + line.size() > kMostBytes) {
    Close();
    // The rename replaces the older journal. If it fails, the file stays closed and this line is
    // dropped; the next one tries again.
    if (std::rename((_folder + kName.data()).c_str(), (_folder + kOldName.data()).c_str()) == 0) Open();
  }
  if (_file < 0) return;
  if (!HasRoomFor(line.size())) {
    ++_skipped;
    if (!std::exchange(_hasWarned, true))
      Log::Warning("The disk has less room than the save may need; {}{} skips its lines meanwhile", _folder,
                   kName);
    return;
  }
  if (_skipped > 0) {
    Line note;
    const JournalField count[] = {{"lines", std::exchange(_skipped, 0)}};
    Compose(note, "journal", "skipped", count);
    Emit({note.data(), note.size()});
  }
  Emit(line);
}

bool Journal::HasRoomFor(size_t bytes) {
  struct statvfs disk {};
  if (fstatvfs(_file, &disk) != 0) return true;
  const std::uintmax_t room = static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
  const std::uintmax_t needed = Preferences::Exists() ? Preferences::Get().RoomStillNeeded() : 0;
  // `room` is not measured again, so the current line is still skipped and only later ones can
  // benefit. With 1,000,000 bytes free and 1,200,000 needed, 200,000 are asked back.
  if (room < needed) DropOldest(needed - room);
  // A line may take a whole block of its own.
  return room >= needed + bytes + disk.f_frsize;
}

void Journal::DropOldest(std::uintmax_t bytes) {
  const std::string oldPath = _folder + kOldName.data();
  const std::uintmax_t oldSize = SizeOf(oldPath);
  if (oldSize > 0 && std::remove(oldPath.c_str()) == 0) {
    if (oldSize >= bytes) return;
    bytes -= oldSize;
  }
  // The newest lines move to the front in place, so that dropping the others takes no room of its own.
  const std::string path = _folder + kName.data();
  const std::optional<std::string> text = ReadFile(path);
  // A second descriptor without O_APPEND, because on Linux a pwrite to one opened with it appends
  // and ignores the offset.
  const int file = text ? open(path.c_str(), O_WRONLY | O_CLOEXEC) : -1;
  if (file < 0) return;
  // Cuts behind a line end, so that only whole lines go. For 50,000 bytes the search starts at
  // index 49,999 and takes the first newline from there; with none, everything goes.
  const size_t end = bytes == 0 ? 0 : text->find('\n', bytes - 1);
  std::string_view kept(*text);
  kept.remove_prefix(end == std::string::npos ? kept.size() : end + 1);
  size_t written = 0;
  while (written < kept.size()) {
    const ssize_t step =
        pwrite(file, kept.data() + written, kept.size() - written, static_cast<off_t>(written));
    if (step < 0 ? errno != EINTR : step == 0) break;
    written += std::max<ssize_t>(step, 0);
  }
  // Should a line not move, none is kept rather than a torn one.
  _size = written == kept.size() ? kept.size() : 0;
  // If the file cannot be cut, its real length is taken instead.
  if (ftruncate(file, static_cast<off_t>(_size)) != 0) _size = SizeOf(path);
  close(file);
}

// A line that is not written whole is taken back.
void Journal::Emit(std::string_view line) {
  const ssize_t written = write(_file, line.data(), line.size());
  if (written == std::ssize(line)) {
    _size += line.size();
  } else if (written > 0 && ftruncate(_file, static_cast<off_t>(_size)) != 0) {
    // The torn piece could not be removed, so it counts towards the size.
    _size += written;
  }
}

void Journal::Open() {
  struct stat status {};
  // No links left means that the file was deleted while open, and writes would go on into a file
  // without a name.
  if (_folder.empty() || (_file >= 0 && (fstat(_file, &status) != 0 || status.st_nlink > 0))) return;
  Close();
  _file = open((_folder + kName.data()).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (_file >= 0) _size = std::max<off_t>(lseek(_file, 0, SEEK_END), 0);
}

void Journal::Close() {
  if (_file >= 0) close(std::exchange(_file, -1));
}
