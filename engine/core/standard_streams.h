#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string_view>
#include <utility>

// A program's standard streams are whatever its starter left it: one may be closed, a pipe whose reader has
// gone, or a file on a full disk. None of that may hang the program, end it or change how it ends.

// Opens each of descriptors 0 to 2 that is closed on /dev/null, so that nothing the program opens later takes
// its number and receives what is meant for the stream, and lets a write to a pipe that nobody reads any more
// fail instead of ending the process. The first thing that main does, before anything else is opened.
void TakeStandardStreams();

// Writes the text as it stands. What cannot be written is dropped; the next write tries again.
void Print(std::FILE* stream, std::string_view text) noexcept;

// A line on standard error, as Print writes it.
template <class... Args>
void PrintError(fmt::format_string<Args...> format, Args&&... args) noexcept {
  try {
    Print(stderr, fmt::format(format, std::forward<Args>(args)...) + "\n");
  } catch (...) {
    // A line that cannot even be formatted is dropped as well.
  }
}
