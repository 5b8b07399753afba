/*
 * Looks up texts by key in the Locale table and keeps the current language in the preferences. A
 * lookup takes the row from the DataBase and the column from the language that LanguageSource
 * reports, then turns written line breaks into real ones. StoredLanguage reads the preference when
 * it is first asked and answers from memory afterwards.
 */
#include "app/statics/locale.h"

#include "engine/storage/preferences.h"
#include "foundation/util/placeholders.h"

namespace Velquin::Statics {
namespace {

constexpr std::string_view kLanguageKey = "sa_l";
constexpr std::string_view kWasChosenKey = "sa_cl";

std::string WithLineBreaks(std::string text) {
  // Erases the backslash and overwrites the n that slides into its place, so the four characters
  // a\nb become three. The search then goes on from the new line break.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.erase(at, 1)[at] = '\n';
  return text;
}

}  // namespace

const std::string& Locale::In(Language language) const {
  for (size_t i = 0; i < texts.size(); ++i) {
    // The texts and kColumns have the same length and order, so one index serves both.
    if (kColumns[i].language == language) return texts[i];
  }
  return key;
}

std::string ExtensionMethod::Locale(std::string_view key) {
  if (key.empty()) return {};
  if (const auto* row = DataBase::Get<Statics::Locale>(key)) {
    return WithLineBreaks(row->In(Localize::LanguageSource::Get().Current()));
  }
  Log::Info("<color=#FF0000>Not Found : {}</color>", key);
  return std::string(key);
}

std::string ExtensionMethod::Locale(std::string_view key, std::span<const std::string> args) {
  // Line breaks are converted before the arguments go in, so a written \n inside an argument is
  // not converted here.
  return Util::FillPlaceholders(Locale(key), args);
}

Language StoredLanguage::Current() {
  if (_language == Language::Unknown) {
    const auto stored =
        static_cast<Language>(Preferences::GetInt(kLanguageKey, static_cast<int>(DEFAULT_LAN)));
    // A stored number for which ToString gives no name is replaced by the default in memory only;
    // the preference stays as it is.
    _language = ToString(stored).empty() ? DEFAULT_LAN : stored;
  }
  return _language;
}

void StoredLanguage::Choose(Language language) {
  // Compares with the language in memory. Before the first Current that is Unknown, so choosing
  // even the stored language is written and counts as chosen.
  if (std::exchange(_language, language) == language) return;
  Preferences::SetInt(kLanguageKey, static_cast<int>(language));
  SetWasEverChosen(true);
}

bool StoredLanguage::WasEverChosen() const { return Preferences::GetInt(kWasChosenKey) == 1; }
void StoredLanguage::SetWasEverChosen(bool wasChosen) { Preferences::SetInt(kWasChosenKey, wasChosen); }

std::string StoredLanguage::Translate(std::string_view key, std::span<const std::string> args) {
  return ExtensionMethod::Locale(key, args);
}

}  // namespace Velquin::Statics
