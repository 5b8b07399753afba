/*
 * These tests run the desktop platform on a temporary data folder and check how its services
 * answer calls and what they write to the journal. The journal is two files, journal.jsonl and
 * journal.old.jsonl, which share the disk with the player's save. A test ends and starts the
 * platform again to play a new run on the same folder. The crowded tests go on to a disk too small
 * for both, where the save has to come first.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/preferences.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/haptics.h"
#include "tests/support/engine_test.h"
#include "tests/support/small_disk.h"

namespace {

// The using declarations make Ask and Record callable from the tests. The name "bank" is also the
// prefix of its keys in services.json, such as "bank.slow".
struct Counterpart : DesktopService {
  Counterpart() : DesktopService("bank") {}
  using DesktopService::Ask;
  using DesktopService::Record;
};

class DesktopTest : public EngineTest {
 protected:
  std::optional<DesktopPlatform> platform{DesktopOptions()};
  Counterpart bank;
};

TEST_F(DesktopTest, AnswersOnALaterFrameAsItWasToldTo) {
  platform.reset();
  data.Write("services.json",
             R"({"bank": "Fail", "bank.slow": "TimeOut", "bank.mute": "Stall", "bank.fine": "Stall"})");
  // An option outranks the file: "bank.fine" is Stall there but has to answer. "other" has no
  // entry of its own, so it falls back to the Fail of "bank".
  platform.emplace(DesktopOptions{{{"bank.fine", ServiceBehaviour::Answer}}});
  std::map<std::string, Outcome> answers;
  for (const char* call : {"fine", "other", "slow", "mute"}) {
    bank.Ask(call, {}, [&answers, call](Outcome outcome) { answers[call] = outcome; });
  }
  EXPECT_TRUE(answers.empty());
  Step();
  // Comparing the whole map also shows that "slow" and "mute" are still waiting after one frame.
  EXPECT_EQ(answers, (decltype(answers){{"fine", Outcome::Done}, {"other", Outcome::Failed}}));
  StepFor(Switchboard::kTimeOutSeconds + 1);
  EXPECT_EQ(answers.at("slow"), Outcome::TimedOut);
  EXPECT_FALSE(answers.contains("mute"));
}

TEST_F(DesktopTest, TheJournalIsValidJsonWhateverItIsGiven) {
  bank.Record("pay", {{"to", "\"카페\"\\\n\xff"}, {"coins", -3}, {"rate", NAN}, {"now", true}});
  // Parsing the file as a single value also requires that the call left exactly one line. The
  // stray byte \xff has to come back as U+FFFD, and NAN, which JSON cannot express, as null.
  const auto line = nlohmann::json::parse(data.Read("journal.jsonl"));
  EXPECT_EQ(line["time"], "2026-06-01 12:00:00");
  EXPECT_EQ(line["args"],
            (nlohmann::json{{"to", "\"카페\"\\\n\uFFFD"}, {"coins", -3}, {"rate", nullptr}, {"now", true}}));
}

TEST_F(DesktopTest, TheJournalIsBoundedAcrossRunsAndKeepsTheLatest) {
  const std::string filler(1000, 'x');
  for (int line = 0; line < 2000; ++line) {
    if (line % 300 == 0) platform.emplace(DesktopOptions());
    bank.Record("pay", {{"line", line}, {"filler", filler}});
  }
  EXPECT_LE(data.Read("journal.jsonl").size(), Journal::kMostBytes);
  EXPECT_LE(data.Read("journal.old.jsonl").size(), Journal::kMostBytes);
  EXPECT_THAT(data.Read("journal.jsonl"), testing::HasSubstr("\"line\":1999"));
}

// A journal and a save that both want to grow, on a disk too small for the two.
class CrowdedJournalTest : public DesktopTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs the superuser";
    // A superuser who still cannot mount fails the test rather than skipping it.
    ASSERT_TRUE(SmallDisk::CanMount());
  }
  // The disk is a member of this class, so it would be destroyed before the platform and the
  // engine of the base classes, which use the folder on it. They are ended here first.
  ~CrowdedJournalTest() override {
    platform.reset();
    engine.reset();
  }

  // Plays on a small disk from here on, with what the folder held.
  void MoveToASmallDisk() {
    platform.reset();
    engine.reset();
    disk.emplace(data.Path(), 400);
    Restart(TestOptions());
    platform.emplace(DesktopOptions());
  }
  void Journal(int line, size_t fillerBytes = 1000) {
    bank.Record("pay", {{"line", line}, {"filler", std::string(fillerBytes, 'x')}});
  }
  // A missing file counts as 0. The size returned with an error is the largest value of its type,
  // so it must not be added.
  std::uintmax_t JournalBytes() const {
    std::uintmax_t bytes = 0;
    for (const char* name : {"/journal.jsonl", "/journal.old.jsonl"}) {
      std::error_code missing;
      const std::uintmax_t size = std::filesystem::file_size(data.Path() + name, missing);
      bytes += missing ? 0 : size;
    }
    return bytes;
  }
  std::vector<nlohmann::json> JournalLines() const {
    std::vector<nlohmann::json> lines;
    std::istringstream journal(data.Read("journal.jsonl"));
    for (std::string line; std::getline(journal, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // A frame that journals a kilobyte, which must not take the room that the save needs, and saves twelve.
  void Play(int frame) {
    // The need is read before the line is written, since the save that follows changes it. Only a
    // journal that grew is held to it: a skipped line takes no room.
    const std::uintmax_t needed = Preferences::Get().RoomStillNeeded();
    const std::uintmax_t journalled = JournalBytes();
    Journal(frame);
    if (JournalBytes() > journalled) {
      ASSERT_GE(disk->Room(), needed) << "frame " << frame;
    }
    // 40 values of 300 digits make 12,000 bytes, and they differ in each frame, so there is always
    // something new to save. ASSERT_GE above only leaves this method, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    for (int key = 0; key < 40; ++key)
      Preferences::SetText(fmt::format("key{}", key), fmt::format("{:0300}", frame));
    Step();
  }

  std::optional<SmallDisk> disk;
};

TEST_F(CrowdedJournalTest, SkipsItsLinesWhileTheSaveNeedsTheRoomAndSaysHowManyOnceThereIsRoom) {
  MoveToASmallDisk();
  for (int frame = 0; frame < 600; ++frame) ASSERT_NO_FATAL_FAILURE(Play(frame));
  // Many lines may be skipped, but the log may mention the journal only once.
  EXPECT_EQ(
      std::ranges::count_if(logged, [](std::string_view text) { return text.find("journal") != text.npos; }),
      1);
  engine->Quit();
  Restart(TestOptions());
  EXPECT_EQ(Preferences::GetText("key39"), fmt::format("{:0300}", 599));

  // Someone makes room.
  std::filesystem::remove(data.Path() + "/journal.jsonl");
  std::filesystem::remove(data.Path() + "/journal.old.jsonl");
  Journal(600);
  const std::vector<nlohmann::json> lines = JournalLines();
  // One call writes two lines here: first the count of those skipped, then its own.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0]["call"], "skipped");
  EXPECT_GT(lines[0]["args"]["lines"], 0);
  EXPECT_EQ(lines[1]["args"]["line"], 600);
}

TEST_F(CrowdedJournalTest, OnADiskAlreadyShortItDropsItsOldestLines) {
  for (int line = 0; line < 300; ++line) {
    if (line == 120) {
      platform.reset();
      std::filesystem::rename(data.Path() + "/journal.jsonl", data.Path() + "/journal.old.jsonl");
      platform.emplace(DesktopOptions());
    }
    Journal(line);
  }
  MoveToASmallDisk();
  ASSERT_LT(disk->Room(), Preferences::Get().RoomStillNeeded());
  Journal(300);
  EXPECT_GE(disk->Room(), Preferences::Get().RoomStillNeeded());
  EXPECT_FALSE(std::filesystem::exists(data.Path() + "/journal.old.jsonl"));
  const std::vector<nlohmann::json> lines = JournalLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_GT(lines.front()["args"]["line"], 120);
  EXPECT_EQ(lines.back()["args"]["line"], 299);
  for (size_t at = 1; at < lines.size(); ++at)
    EXPECT_EQ(lines[at]["args"]["line"], lines[at - 1]["args"]["line"].get<int>() + 1);
  for (int frame = 301; frame < 600; ++frame) ASSERT_NO_FATAL_FAILURE(Play(frame));
}

TEST_F(DesktopTest, HapticTapsAreAllCountedInAFewLines) {
  for (int tap = 0; tap < 1000; ++tap, Step()) HapticService::Get().LightTap();
  // Ending the platform is the last chance for a count still being gathered to reach the file. Of
  // the two lines one stands for 999 taps, which leaves one tap of the 1000 for the other.
  platform.reset();
  const std::string journal = data.Read("journal.jsonl");
  EXPECT_EQ(std::ranges::count(journal, '\n'), 2);
  EXPECT_THAT(journal, testing::HasSubstr("\"count\":999"));
}

}  // namespace
