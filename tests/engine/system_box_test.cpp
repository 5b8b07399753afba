#include "engine/window/system_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the box shows names the same file as the message, byte for byte, and keeps whole what it wraps.
TEST(SystemBoxTest, ShowsEachByteOfAPathAndBreaksLinesOnlyBetweenCharacters) {
  const struct {
    const char* name;
    std::vector<std::string_view> paragraphs;
    size_t width;
    bool drawsUtf8;
    std::string shown;
  } cases[] = {
      {"bytes that are not UTF-8",
       {"/home/ro\xe9\xff\xfe/moccaro cannot be written"},
       64,
       true,
       "/home/ro\\xe9\\xff\\xfe/moccaro cannot be written"},
      {"a character cut short", {"a\xc3 b\xe2\x82"}, 64, true, "a\\xc3 b\\xe2\\x82"},
      {"a character that stands for a lost one",
       {"\xef\xbf\xbd and \xc3\xa9"},
       64,
       true,
       "\xef\xbf\xbd and \xc3\xa9"},
      {"control bytes, a newline among them",
       {"/a\x1b\tb\r\x7f\nc\xc2\x85"},
       64,
       true,
       "/a\\x1b\\x09b\\x0d\\x7f\\x0ac\\xc2\\x85"},
      {"characters that a box of another locale cannot draw",
       {"/homes/caf\xc3\xa9/폴더 x"},
       64,
       false,
       "/homes/caf\\xc3\\xa9/\\xed\\x8f\\xb4\\xeb\\x8d\\x94 x"},
      {"between words", {"one two three"}, 7, true, "one two\nthree"},
      {"at no no-break space", {"one two\u00a0three"}, 9, false, "one\ntwo three"},
      {"a word longer than a line", {"abcdefghij"}, 4, true, "abcd\nefgh\nij"},
      {"a word of characters longer than a byte", {"폴더폴더폴더 폴더"}, 4, true, "폴더폴더\n폴더\n폴더"},
      {"escapes, which no line breaks", {"ab\xe9\xe9"}, 7, true, "ab\\xe9\n\\xe9"},
      {"paragraphs", {"One.", "Two three."}, 6, true, "One.\n\nTwo\nthree."},
  };
  for (const auto& [name, paragraphs, width, drawsUtf8, shown] : cases)
    EXPECT_EQ(SystemBox::Lines(paragraphs, width, drawsUtf8), shown) << name;
}

}  // namespace
