/*
 * Turns the device's locale string into a Language. The part before the first separator is looked
 * up in a table, except for "zh", where the rest of the string decides which Chinese is meant.
 */
#include "foundation/localize/language.h"

#include "engine/core/device.h"

namespace {

using enum Language;

// ISO 639 codes.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Afrikaans}, {"ar", Arabic},    {"eu", Basque},        {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Catalan},   {"cs", Czech},     {"da", Danish},        {"nl", Dutch},         {"en", English},
    {"et", Estonian},  {"fo", Faroese},   {"fi", Finnish},       {"fr", French},        {"de", German},
    {"el", Greek},     {"he", Hebrew},    {"hu", Hungarian},     {"is", Icelandic},     {"id", Indonesian},
    {"it", Italian},   {"ja", Japanese},  {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
    {"no", Norwegian}, {"nb", Norwegian}, {"nn", Norwegian},     {"pl", Polish},        {"pt", Portuguese},
    {"ro", Romanian},  {"ru", Russian},   {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian}, {"es", Spanish},   {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian}, {"vi", Vietnamese}};

// The simplified marks are tested first, so "zh-Hans-HK" is simplified in spite of its region.
// "zh_TW" is traditional, and a bare "zh" is plain Chinese.
Language ChineseOf(std::string_view locale) {
  const auto has = [locale](std::string_view part) { return locale.find(part) != std::string_view::npos; };
  if (has("Hans") || has("CN") || has("SG")) return ChineseSimplified;
  return has("Hant") || has("TW") || has("HK") || has("MO") ? ChineseTraditional : Chinese;
}

}  // namespace

Language DeviceLanguage() {
  const std::string_view locale = Device::Get().locale;
  // "ko_KR.UTF-8" is cut to "ko". Without a separator the search gives npos and the whole string
  // is kept.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") return ChineseOf(locale);
  for (const auto& [known, language] : kCodes) {
    if (known == code) return language;
  }
  return Unknown;
}
