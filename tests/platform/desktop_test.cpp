#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/desktop_platform.h"
#include "platform/haptics.h"
#include "tests/support/engine_test.h"

namespace {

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
  platform.emplace(DesktopOptions{{{"bank.fine", ServiceBehaviour::Answer}}});
  std::map<std::string, Outcome> answers;
  for (const char* call : {"fine", "other", "slow", "mute"}) {
    bank.Ask(call, {}, [&answers, call](Outcome outcome) { answers[call] = outcome; });
  }
  EXPECT_TRUE(answers.empty());
  Step();
  EXPECT_EQ(answers, (decltype(answers){{"fine", Outcome::Done}, {"other", Outcome::Failed}}));
  StepFor(Switchboard::kTimeOutSeconds + 1);
  EXPECT_EQ(answers.at("slow"), Outcome::TimedOut);
  EXPECT_FALSE(answers.contains("mute"));
}

TEST_F(DesktopTest, TheJournalIsValidJsonWhateverItIsGiven) {
  bank.Record("pay", {{"to", "\"카페\"\\\n\xff"}, {"coins", -3}, {"rate", NAN}, {"now", true}});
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

TEST_F(DesktopTest, HapticTapsAreAllCountedInAFewLines) {
  for (int tap = 0; tap < 1000; ++tap, Step()) HapticService::Get().LightTap();
  platform.reset();
  const std::string journal = data.Read("journal.jsonl");
  EXPECT_EQ(std::ranges::count(journal, '\n'), 2);
  EXPECT_THAT(journal, testing::HasSubstr("\"count\":999"));
}

}  // namespace
