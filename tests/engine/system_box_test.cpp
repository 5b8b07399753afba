#include "engine/window/system_box.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "tests/support/as_user.h"
#include "tests/support/private_display.h"
#include "tests/support/processes.h"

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

// Only the process that SDL forks to draw the box is bound to end with the one that shows it: a process that
// another thread forks meanwhile is not, as it would be bound to the end of that thread.
TEST(SystemBoxTest, AForkOfAnotherThreadWhileABoxShowsIsLeftAlone) {
  const PrivateDisplay display;
  if (!display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const std::string said = RunApart([&display] {
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("no video: ") + SDL_GetError();
    int deathSignal = -1;
    std::thread other([&deathSignal] {
      using namespace std::chrono_literals;
      std::vector<pid_t> box;
      for (int tries = 0; tries < 600 && box.empty(); ++tries) {
        std::this_thread::sleep_for(50ms);
        box = ChildrenOf(getpid());
      }
      int told[2];
      if (pipe(told) != 0) return;
      const pid_t forked = fork();
      if (forked == 0) {
        int signal = 0;
        prctl(PR_GET_PDEATHSIG, &signal);
        (void)!write(told[1], &signal, sizeof signal);
        _exit(0);
      }
      (void)!read(told[0], &deathSignal, sizeof deathSignal);
      waitpid(forked, nullptr, 0);
      for (const pid_t drawing : box) kill(drawing, SIGKILL);
    });
    const std::string paragraphs[] = {"A question."};
    const char* const buttons[] = {"Yes", "No"};
    const std::optional<int> pressed = SystemBox::Ask("Test", paragraphs, buttons, 1);
    other.join();
    SDL_Quit();
    return fmt::format("{} {}", pressed.has_value(), deathSignal);
  });
  EXPECT_EQ(said, "false 0") << "whether a button was pressed, and the signal that the other fork gets";
}

}  // namespace
