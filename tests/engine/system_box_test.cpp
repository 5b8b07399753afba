#include "engine/window/system_box.h"

#include <gtest/gtest.h>

namespace {

// What the box shows names the same file as the message, and keeps whole what it wraps.
TEST(SystemBoxTest, ShowsEachByteOfAPathAndBreaksLinesOnlyBetweenCharacters) {
  const struct {
    const char* name;
    std::string message;
    size_t width;
    std::string shown;
  } cases[] = {
      {"bytes that are not UTF-8", "/home/ro\xe9\xff\xfe/moccaro cannot be written", 64,
       "/home/ro\\xe9\\xff\\xfe/moccaro cannot be written"},
      {"a character cut short", "a\xc3 b\xe2\x82", 64, "a\\xc3 b\\xe2\\x82"},
      {"a character that stands for a lost one", "\xef\xbf\xbd and \xc3\xa9", 64,
       "\xef\xbf\xbd and \xc3\xa9"},
      {"between words", "one two three", 7, "one two\nthree"},
      {"a word longer than a line", "abcdefghij", 4, "abcd\nefgh\nij"},
      {"a word of characters longer than a byte", "폴더폴더폴더 폴더", 4, "폴더폴더\n폴더\n폴더"},
      {"paragraphs", "One.\n\nTwo three.", 6, "One.\n\nTwo\nthree."},
  };
  for (const auto& [name, message, width, shown] : cases)
    EXPECT_EQ(SystemBox::Lines(message, width), shown) << name;
}

}  // namespace
