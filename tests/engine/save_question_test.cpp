/*
 * Checks the paragraphs put to a player whose game cannot be saved, then wraps them at many
 * widths. Each case gives SaveQuestion a failure, the time of a further try, if any, and the
 * present time, and compares the whole list of paragraphs. The same paragraphs then go through
 * BoxText::Lines, where the non-breaking spaces must hold.
 */
#include "engine/window/save_question.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/window/box_text.h"
#include "tests/support/time_zone.h"

namespace {

// The question says what failed, what to do, when it failed again, and since when quitting loses play, in
// words that keep each time with what it tells of.
TEST(SaveQuestionTest, SaysWhatFailedWhenItFailedAgainAndWhatQuittingLoses) {
  // Pins the zone, so the clock times in the expected texts do not depend on the machine.
  const TimeZoneScope zone("UTC");
  const DateTime now = DateTime::From(2026, 12, 30, 7, 17, 30);
  // The last time is that of the last good save, 25 seconds before now, which the first case words
  // as just now. Without it, as in the last case, the text speaks of the game's start.
  const SaveFailure failure{"the disk is full", "Make room on the disk.",
                            DateTime::From(2026, 12, 30, 7, 17, 5)};
  const struct {
    const char* name;
    SaveFailure failure;
    std::optional<DateTime> triedAt;
    DateTime now;
    std::vector<std::string> said;
  } cases[] = {
      {"at the first close",
       failure,
       std::nullopt,
       now,
       {"The game cannot be saved: the disk is full.", "Make room on the disk.",
        "Quitting without saving loses what was played since\u00a007:17,\u00a0just\u00a0now."}},
      {"tried again",
       failure,
       DateTime::From(2026, 12, 30, 7, 17, 25),
       now.Later(120),
       {"The game cannot be saved: the disk is full.", "Make room on the disk.",
        "Tried again at\u00a007:17:25, and it failed again.",
        "Quitting without saving loses what was played since\u00a007:17,\u00a02\u00a0minutes\u00a0ago."}},
      {"saved on another day",
       failure,
       std::nullopt,
       now.Later(2 * DateTime::kSecondsPerDay),
       {"The game cannot be saved: the disk is full.", "Make room on the disk.",
        "Quitting without saving loses what was played "
        "since\u00a02026-12-30\u00a007:17,\u00a02\u00a0days\u00a0"
        "ago."}},
      {"never saved",
       {"the disk is full", "Make room on the disk.", std::nullopt},
       std::nullopt,
       now,
       {"The game cannot be saved: the disk is full.", "Make room on the disk.",
        "Quitting without saving loses what was played since\u00a0the game started."}},
  };
  // These names hide the failure and now declared above, so each case uses its own. In the second,
  // now is 07:19:30, 145 seconds after the save, told as 2 minutes.
  for (const auto& [name, failure, triedAt, now, said] : cases) {
    SCOPED_TRACE(name);
    const std::vector<std::string> paragraphs = SaveQuestion(failure, triedAt, now);
    EXPECT_EQ(paragraphs, said);
    // However the box wraps it.
    const std::vector<std::string_view> texts(paragraphs.begin(), paragraphs.end());
    // A different width breaks the lines at different words, so a range of them is tried. A line
    // that ends in "since" or "again at" would mean that a time was parted from its words.
    for (size_t width = 20; width <= 64; ++width) {
      const std::string lines = BoxText::Lines(texts, width, true);
      EXPECT_EQ(lines.find("since\n"), std::string::npos) << lines;
      EXPECT_EQ(lines.find("again at\n"), std::string::npos) << lines;
    }
  }
}

}  // namespace
