#pragma once

#include <span>
#include <string>
#include <string_view>

// What a system box shows, as text: it has no layout of its own beyond the lines that it is given.
namespace BoxText {

// The paragraphs as a box shows them, with a blank line between two. Each byte that is a control character,
// that is not part of a well-formed character, or that the box cannot draw (anything but ASCII, unless it
// draws UTF-8) is written as \xNN, since a path may hold any byte. The lines, of at most `width` characters,
// are broken at a space between words where they are short enough, never at a no-break space (U+00A0),
// which shows as a space, and never inside such an escape. The space that a line breaks at is the only one
// that does not show: runs of spaces and spaces at the start stand as they are.
std::string Lines(std::span<const std::string_view> paragraphs, size_t width, bool drawsUtf8);

// Whether the box draws UTF-8. It sets the whole locale that the environment names, and stays in C when any
// of its categories names a locale that is not installed.
bool DrawsUtf8();

}  // namespace BoxText
