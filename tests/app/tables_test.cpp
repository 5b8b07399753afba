/*
 * Feeds JSON rows into the static tables and checks what the lookups, the ad intervals and the
 * localized texts make of them. DataBase::Parse turns a list into rows that are found by key or
 * id, and LocaleHelper writes a row's text into a Text, which FontManager rewrites when the
 * language changes. Tables, preferences and the current language are reached through static calls,
 * so each test starts the app first and only then changes them.
 */
#include "app/statics/helper.h"
#include "app/statics/interstitial_dynamic_interval.h"
#include "app/statics/locale.h"
#include "app/statics/remote_config.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "foundation/localize/font_manager.h"
#include "foundation/localize/locale_helper.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using namespace Velquin::Localize;
using Velquin::Core::App;
namespace Statics = Velquin::Statics;
using Statics::DataBase;
using Statics::RemoteConfig;

using TablesTest = AppTest;

TEST_F(TablesTest, RowsAreIndexedAsTheHeaderSaysAndMerged) {
  StartBare();
  // This header names only "key", so nothing is indexed by id and the count is 0. The number 5 and
  // the row without a key are passed over.
  DataBase::Parse<RemoteConfig>(
      R"([{"key": 0}, {"id": 1, "key": "b", "value": 1}, 5, {"key": "a"}, {"value": "nameless"}])");
  EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
  // Now the header names both indexes. "b" keeps its place in front but takes the new value, the
  // id "7" is read as a number, and "c" with id 0 is found by key only.
  DataBase::Parse<RemoteConfig>(
      R"([{"id": 0, "key": 0}, {"id": "7", "key": "b", "value": "new"}, {"id": 0, "key": "c"}])");
  EXPECT_THAT(DataBase::GetKeys<RemoteConfig>(), ElementsAre("b", "a", "c"));
  EXPECT_THAT(DataBase::GetIds<RemoteConfig>(), ElementsAre(7));
  EXPECT_EQ(DataBase::Get<RemoteConfig>(7), DataBase::Get<RemoteConfig>("b"));
  EXPECT_EQ(Statics::GetRemoteConfigValue("b"), "new");

  // An empty list, a header without rows, an object and broken JSON all end in the same message,
  // one for each call.
  for (const char* empty : {"[]", R"([{"id": 0}])", "{}", "["}) DataBase::Parse<RemoteConfig>(empty);
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Each("Static - RemoteConfig이 비어있습니다.")));
}

TEST_F(TablesTest, AMissingTableIsSkippedButMissingVersionsAreAFailure) {
  StartBare();
  Statics::Helper::Init(std::make_unique<Statics::Parser>());
  // Neither "Foo" nor the name with a path yields a table, yet the load succeeds and RemoteConfig
  // is still read.
  resources.Write("text/statics/versions.json", R"({"Foo": 1, "../statics/Locale": 1, "RemoteConfig": 1})");
  EXPECT_TRUE(Statics::Helper::Get().LoadFromResources());
  EXPECT_EQ(Statics::GetRemoteConfigValue("PRICE_OFFS"), "0");
  // A list instead of an object of names and versions makes the whole load fail.
  resources.Write("text/statics/versions.json", "[]");
  EXPECT_FALSE(Statics::Helper::Get().LoadFromResources());
}

TEST_F(TablesTest, IntervalsStepThroughTheDaysRows) {
  using Interval = Statics::InterstitialDynamicInterval;
  StartBare();
  // Without any rows the interval falls back to 30 and an error is logged.
  EXPECT_EQ(Interval::GetInterval(1, false), 30);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found list")));

  DataBase::Parse<Interval>(
      R"([{}, {"day": 3, "order": 1, "count": 1, "interval": 45}, {"day": 3, "order": 0, "count": 2, "interval": 60}])");
  // Day 10 has no rows and uses those of day 3. They go by "order", not by position: 60 for a
  // count of two, then 45 for one, and the last row goes on applying after its count is used up.
  for (const float seconds : {60, 60, 45, 45}) EXPECT_EQ(Interval::GetInterval(10, true), seconds);
  // The cheat has no effect here, so the count stays at the four calls made. It is stored under
  // the day asked for, 10, and day 3, which only lent its rows, stays at 0.
  Interval::SetLastCountWithCheat(10, 0);
  EXPECT_EQ(Preferences::GetInt("idi_li_10"), 4);
  EXPECT_EQ(Interval::GetLastCount(3), 0);
}

TEST_F(TablesTest, TextsFallBackAndAreFilledSafely) {
  const Lines args{"3"};
  // A stored 10 or 99 gives the English text, 30 and 42 give the key because the row has no text
  // for them, and 15 gives an empty text. In the English one {0} becomes 3, the written \n a line
  // break and {{ a single brace, while {1} and {x} have no argument and stay.
  const std::pair<int, const char*> cases[] = {
      {10, "Cafe 3\n{1} {x} {"}, {99, "Cafe 3\n{1} {x} {"}, {30, "Name"}, {42, "Name"}, {15, ""}};
  for (const auto& [stored, text] : cases) {
    StartBare();
    Preferences::SetInt("sa_l", stored);
    DataBase::Parse<Statics::Locale>(R"([{"key": 0}, {"key": "Name", "en": "Cafe {0}\\n{1} {x} {{"}])");
    EXPECT_EQ(Statics::ExtensionMethod::Locale("Name", args), text) << stored;
    EXPECT_EQ(Statics::ExtensionMethod::Locale("Absent"), "Absent");
  }
}

TEST_F(TablesTest, EveryShippedTextCanBeDrawnInEveryLanguage) {
  StartServices();
  Text& text =
      *Spawn(
           R"({"Canvas": {}, "children": [{"Text": {}, "FontChangeListener": {"materialKey": "Outline"}}]})")
           .FindBelow<Text>();
  Step();
  const auto& languages = FontManagerSettings::Instance()->SupportedLanguageInfos;
  EXPECT_THAT(languages, SizeIs(7));
  for (const auto& info : languages) {
    // The language has to change before the texts are set, because the listener then gives the
    // Text the font in which missing glyphs are looked for.
    FontManager::Instance().ChangeLanguage(info.Language);
    EXPECT_TRUE(DataBase::Get<Statics::Locale>("LANGUAGE_" + info.Code));
    for (const std::string& key : DataBase::GetKeys<Statics::Locale>()) {
      LocaleHelper::Localize(&text, key);
      EXPECT_FALSE(text.GetText().empty() || text.HasMissingGlyph()) << key << " in " << info.Code;
    }
  }
}

TEST_F(TablesTest, TheDevicesLanguageIsTakenOnlyOnce) {
  // The first two locales fall back to English without settling the choice, so zh_TW can still be
  // taken. That one is remembered across launches, and ko_KR no longer changes it.
  const std::pair<const char*, Language> launches[] = {{"ru_RU", Language::English},
                                                       {"zh_CN.UTF-8", Language::English},
                                                       {"zh_TW.UTF-8", Language::ChineseTraditional},
                                                       {"ko_KR", Language::ChineseTraditional}};
  for (const auto& [locale, language] : launches) {
    options.engine.device.locale = locale;
    StartAtSplash();
    Step(2);
    EXPECT_EQ(App::Language(), language) << locale;
  }
}

TEST_F(TablesTest, ALanguageChangeRewritesEachTextFromItsLatestKey) {
  StartServices();
  Text& text = *Spawn(R"({"Text": {}})").Find<Text>();
  Text& doomed = *Spawn(R"({"Text": {}})").Find<Text>();
  // The empty key comes last but does not replace "Player" as the key that a language change looks
  // up.
  for (const char* key : {"Staff", "Player", ""}) LocaleHelper::Localize(&text, key);
  LocaleHelper::Localize(&doomed, "Staff");
  // The reference dangles once the object is destroyed, so it must not be used below; the language
  // changes have to pass over this text.
  doomed.Owner().Destroy();
  Step();
  FontManager::Instance().ChangeLanguage(Language::German);
  // Thai is refused with an error and the German text stays.
  FontManager::Instance().ChangeLanguage(Language::Thai);
  EXPECT_EQ(text.GetText(), "Spieler");
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Thai")));
}

TEST_F(TablesTest, OnlyAListenerGivesATextItsLanguagesFont) {
  StartServices();
  // The listener is pasted right after the Text component, so the argument must bring its own
  // leading comma.
  const auto spawn = [this](std::string_view listener) -> Text& {
    return *Spawn(fmt::format(R"({{"Text": {{"font": "fonts/main"}} {}}})", listener)).Find<Text>();
  };
  Text& plain = spawn("");
  Text& listening = spawn(R"(, "FontChangeListener": {})");
  Text& unwilling = spawn(R"(, "FontChangeListener": {"canChangeFont": false})");
  for (Text* text : {&plain, &listening, &unwilling}) LocaleHelper::Localize(text, "Staff");
  Step();
  FontManager::Instance().ChangeLanguage(Language::ChineseTraditional);
  // Made after the change, so it shows that a new text gets the current language's words but keeps
  // its own font unless a listener changes it.
  Text& later = spawn("");
  LocaleHelper::Localize(&later, "Player");
  EXPECT_EQ(listening.font, Assets::Get().Load<Font>("fonts/chinese"));
  for (const Text* text : {&plain, &unwilling, &later}) {
    EXPECT_EQ(text->font, Assets::Get().Load<Font>("fonts/main")) << text->GetText();
  }
  EXPECT_THAT((std::array{plain.GetText(), unwilling.GetText(), later.GetText()}),
              ElementsAre("員工", "員工", "玩家"));
}

}  // namespace
