#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere. What is malformed reads as U+FFFD.

// Removes the first character from `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
