#include "platform/desktop/journal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"

namespace {

using Line = fmt::basic_memory_buffer<char, 2048>;

constexpr std::string_view kName = "/journal.jsonl";
constexpr std::string_view kOldName = "/journal.old.jsonl";
constexpr size_t kLongestText = 4096;
constexpr char32_t kMalformed = 0xFFFD;

void Put(Line& line, std::string_view text) {
  line.push_back('"');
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
  if (!std::isfinite(static_cast<double>(number))) return line.append(std::string_view("null"));
  fmt::format_to(fmt::appender(line), "{}", number);
}

}  // namespace

void Journal::Write(std::string_view service, std::string_view call, std::span<const JournalField> args) {
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  Line line;
  fmt::format_to(fmt::appender(line), R"({{"time":"{}-{:02}-{:02} {:02}:{:02}:{:02}","frame":{},)", now.year,
                 now.month, now.day, now.hour, now.minute, now.second, Time::Frame());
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
  Append({line.data(), line.size()});
}

void Journal::Append(std::string_view line) {
  if (!std::exchange(_hasTriedOpening, true)) Open();
  if (_file >= 0 && _size + line.size() > kMostBytes) {
    Close();
    if (std::rename((_folder + kName.data()).c_str(), (_folder + kOldName.data()).c_str()) == 0) Open();
  }
  if (_file >= 0) _size += std::max<ssize_t>(write(_file, line.data(), line.size()), 0);
}

void Journal::Open() {
  if (_folder.empty()) return;
  _file = open((_folder + kName.data()).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (_file >= 0) _size = std::max<off_t>(lseek(_file, 0, SEEK_END), 0);
}

void Journal::Close() {
  if (_file >= 0) close(std::exchange(_file, -1));
}
