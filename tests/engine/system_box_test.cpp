/*
 * Checks what a message box shows and how its end is told, from wrapping text to a box drawn on an
 * X server. The wrapping cases call BoxText directly. The others run the code under test in a
 * process of its own, which hands its findings back as a string, so that changed environment
 * variables, SDL and forked drawers stay out of the test runner. Where a box is shown, the test
 * starts a private Xvfb display and is skipped if Xvfb is not installed.
 */
#include "engine/window/system_box.h"

#include "engine/window/box_text.h"
#include "engine/window/end_signals.h"

#include <SDL.h>
#include <X11/keysym.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "tests/engine/question_on.h"
#include "tests/support/as_user.h"
#include "tests/support/private_display.h"
#include "tests/support/processes.h"

namespace {

// What the box shows names the same file as the message, byte for byte, and keeps whole what it wraps.
TEST(SystemBoxTest, ShowsEachByteOfAPathAndBreaksLinesOnlyBetweenCharacters) {
  // The width counts characters as drawn, not bytes: four Korean letters fill a width of 4. An
  // escape counts as its four characters and moves as a whole, so with "ab" and two escapes in a
  // width of 7, the first escape ends at 6 and the second starts a new line. A break replaces one
  // space; the rest of a run leads the next line.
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
      {"a path with a run of spaces, and spaces before it",
       {"  /home/a  b/moccaro"},
       64,
       true,
       "  /home/a  b/moccaro"},
      {"a run of spaces where the line breaks, which only the break stands in for",
       {"one   two"},
       5,
       true,
       "one\n  two"},
  };
  for (const auto& [name, paragraphs, width, drawsUtf8, shown] : cases)
    EXPECT_EQ(BoxText::Lines(paragraphs, width, drawsUtf8), shown) << name;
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
    // Stays -1 if nothing comes through the pipe, so the 0 expected below also proves that the
    // forked process answered.
    int deathSignal = -1;
    std::thread other([&deathSignal] {
      using namespace std::chrono_literals;
      std::vector<pid_t> box;
      // Waits up to 30 seconds, 600 times 50 ms, for this process to get a child. That child draws
      // the box, so the fork below happens while the box shows.
      for (int tries = 0; tries < 600 && box.empty(); ++tries) {
        std::this_thread::sleep_for(50ms);
        box = ChildrenOf(getpid());
      }
      int told[2];
      if (pipe(told) != 0) return;
      const pid_t forked = fork();
      if (forked == 0) {
        int signal = 0;
        // Asks the kernel which signal this process gets when its parent ends; 0 means none.
        prctl(PR_GET_PDEATHSIG, &signal);
        (void)!write(told[1], &signal, sizeof signal);
        // Leaves without running the exit handlers or flushing the buffers that the fork copied
        // from its parent.
        _exit(0);
      }
      (void)!read(told[0], &deathSignal, sizeof deathSignal);
      waitpid(forked, nullptr, 0);
      // Ask still blocks the main thread at this point. Ending the drawer lets it return, with no
      // button pressed.
      for (const pid_t drawing : box) kill(drawing, SIGKILL);
    });
    const std::string paragraphs[] = {"A question."};
    const char* const buttons[] = {"Yes", "No"};
    const SystemBox::Outcome outcome = SystemBox::Ask("Test", paragraphs, buttons, 1);
    // The thread writes deathSignal, so it has to be finished before the value is read.
    other.join();
    SDL_Quit();
    return fmt::format("{} {}", outcome.end == SystemBox::End::Pressed, deathSignal);
  });
  EXPECT_EQ(said, "false 0") << "whether a button was pressed, and the signal that the other fork gets";
}

// The box decides as it will draw: in C when the environment names a locale that is not installed.
TEST(SystemBoxTest, DrawsUtf8OnlyWhereTheWholeLocaleThatTheEnvironmentNamesIsUtf8) {
  // LC_ALL outranks the single categories, and those outrank LANG. One category that names a
  // missing locale spoils the whole set, even if the characters alone would be UTF-8, unless
  // LC_ALL hides it as in the last case.
  const struct {
    std::vector<std::pair<const char*, const char*>> variables;
    bool drawsUtf8;
  } cases[] = {
      {{{"LANG", "C.UTF-8"}}, true},
      {{{"LANG", "C"}}, false},
      {{{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, false},
      {{{"LANG", "C.UTF-8"}, {"LC_TIME", "xx_NOWHERE.UTF-8"}}, false},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_TIME", "xx_NOWHERE.UTF-8"}}, true},
  };
  for (const auto& [variables, drawsUtf8] : cases) {
    const std::string said = RunApart([&variables] {
      // Cleared first, as a variable inherited from the machine could outrank the ones that the
      // case sets.
      for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_TIME", "LC_MESSAGES"})
        unsetenv(name);
      for (const auto& [name, value] : variables) setenv(name, value, 1);
      return std::string(BoxText::DrawsUtf8() ? "UTF-8" : "not UTF-8");
    });
    std::string named;
    for (const auto& [name, value] : variables) named += fmt::format("{}={} ", name, value);
    EXPECT_EQ(said, drawsUtf8 ? "UTF-8" : "not UTF-8") << named;
  }
}

// What ended a box is told apart: a button, a close without one, a signal, and a box that could not be shown.
TEST(SystemBoxTest, TellsHowABoxEnded) {
  using namespace std::chrono_literals;
  // An empty act stands for a box that never appears, so there is nothing to wait for or to act
  // on.
  const struct {
    const char* name;
    std::vector<std::string> serverOptions;
    // Once the box is drawn, given the process that asks.
    std::function<void(const PrivateDisplay&, pid_t)> act;
    std::string outcome;
  } cases[] = {
      {"Return", {}, [](const PrivateDisplay& on, pid_t) { on.PressKey("Test", XK_Return); }, "pressed 0"},
      {"its own close", {}, [](const PrivateDisplay& on, pid_t) { on.CloseTopmostWindow("Test"); }, "closed"},
      {"its drawer, ended from outside",
       {},
       [](const PrivateDisplay&, pid_t asker) {
         // Ends the children of the asking process and not that process itself, which has to live
         // on to report the outcome.
         for (const pid_t drawer : ChildrenOf(asker)) kill(drawer, SIGKILL);
       },
       "closed"},
      {"a signal that asks the program to end",
       {},
       [](const PrivateDisplay&, pid_t asker) { kill(asker, SIGTERM); },
       "stopped"},
      {"a server without the fonts that it draws with", {"-fp", "built-ins"}, nullptr, "failed"},
  };
  for (const auto& [name, serverOptions, act, outcome] : cases) {
    SCOPED_TRACE(name);
    const PrivateDisplay display(serverOptions);
    if (!display.IsInstalled()) GTEST_SKIP() << "needs Xvfb, which is not installed";
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    // The box is asked for in a process of its own, and acted on from here once it is drawn and stays so.
    Apart asking([&display] {
      const std::optional<SystemBox::Outcome> asked = AskOn(display);
      if (!asked) return std::string("no video: ") + SDL_GetError();
      // Indexed by the value of SystemBox::End, so the words must stay in the order of its
      // enumerators.
      constexpr const char* kEnds[] = {"pressed", "closed", "stopped", "failed"};
      const char* end = kEnds[static_cast<int>(asked->end)];
      return asked->end == SystemBox::End::Pressed ? fmt::format("{} {}", end, asked->button) : end;
    });
    // The actions pass this number to kill, where 0 would mean the test's own process group.
    ASSERT_NE(asking.Process(), 0) << "no process to ask in";
    if (act) {
      // Waits until the picture has settled; a key or a close sent earlier could find no window to
      // take it.
      EXPECT_FALSE(display.StablePicture("Test").empty()) << "the box is not drawn";
      act(display, asking.Process());
    }
    const std::string said = asking.Result(30s);
    EXPECT_EQ(said, outcome);
  }
}

}  // namespace
