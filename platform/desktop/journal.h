#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/facility.h"

// One argument of a call. It only views its texts.
struct JournalField {
  using Value = std::variant<std::string_view, int64_t, double, bool>;

  JournalField(std::string_view name, std::string_view text) : name(name), value(text) {}
  JournalField(std::string_view name, std::same_as<bool> auto flag) : name(name), value(flag) {}
  JournalField(std::string_view name, std::floating_point auto number) : name(name), value(double{number}) {}
  JournalField(std::string_view name, std::signed_integral auto number)
      : name(name), value(int64_t{number}) {}

  std::string_view name;
  Value value;
};

// What reached the outside services, one JSON line a call, in journal.jsonl of the data folder:
//
//   {"time":"2026-06-01 12:00:03","frame":181,"service":"review","call":"launch","args":{}}
//
// A full journal becomes journal.old.jsonl, in place of the one before. Never give it a secret.
//
// The save comes first: a line that would leave less room on the disk than saving may still take is dropped,
// and counted in a line of its own once there is room again. When the disk is short of that room already, the
// oldest lines give theirs back.
class Journal : public Facility<Journal> {
 public:
  static constexpr size_t kMostBytes = 512 << 10;

  // With no folder, or one that cannot be written, lines are dropped.
  explicit Journal(std::string folder) : _folder(std::move(folder)) {}
  ~Journal() { Close(); }

  // Does not allocate for a line of ordinary length.
  void Write(std::string_view service, std::string_view call, std::span<const JournalField> args);

 private:
  void Append(std::string_view line);
  // False if the line would take room that the save needs.
  bool HasRoomFor(size_t bytes);
  // Gives back at least `bytes`, or all that the journal holds.
  void DropOldest(std::uintmax_t bytes);
  void Emit(std::string_view line);
  // Reopens a file that was removed, or that could not be opened before.
  void Open();
  void Close();

  std::string _folder;
  int _file = -1;
  size_t _size = 0;
  int64_t _skipped = 0;
  bool _hasWarned = false;
};
