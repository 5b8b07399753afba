#pragma once

#include <array>
#include <span>

#include "app/statics/data_base.h"
#include "foundation/localize/language.h"

namespace Velquin::Statics {

// One text, in every language.
struct Locale : Data {
  struct Column {
    const char* name;
    Language language;
  };
  static constexpr Column kColumns[] = {{"en", Language::English},
                                        {"zh_simp", Language::ChineseSimplified},
                                        {"zh_trad", Language::ChineseTraditional},
                                        {"ja", Language::Japanese},
                                        {"ko", Language::Korean},
                                        {"de", Language::German},
                                        {"fr", Language::French},
                                        {"es", Language::Spanish},
                                        {"po", Language::Portuguese},
                                        {"ar", Language::Arabic},
                                        {"it", Language::Italian},
                                        {"tu", Language::Turkish},
                                        {"th", Language::Thai},
                                        {"id_", Language::Indonesian}};

  void ListFields(auto&& field) {
    Data::ListFields(field);
    for (size_t i = 0; i < texts.size(); ++i) field(kColumns[i].name, texts[i]);
  }

  // The key, for a language that has no column.
  const std::string& In(Language language) const;

  std::array<std::string, std::size(kColumns)> texts;
};

namespace ExtensionMethod {

// The key's text in the current language; the key itself when it has no row.
std::string Locale(std::string_view key);
// With `args` in place of {0}, {1} and so on.
std::string Locale(std::string_view key, std::span<const std::string> args);

}  // namespace ExtensionMethod

// The current language, which is kept in the preferences, and its texts.
class StoredLanguage final : public Localize::LanguageSource {
 public:
  static constexpr Language DEFAULT_LAN = Language::English;

  Language Current() override;
  void Choose(Language language) override;
  bool WasEverChosen() const override;
  static void SetWasEverChosen(bool wasChosen);
  std::string Translate(std::string_view key, std::span<const std::string> args) override;

 private:
  Language _language = Language::Unknown;  // Until the preference is read.
};

}  // namespace Velquin::Statics
