#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/facility.h"

// The numbers are stored in the preferences.
// clang-format off
enum class Language {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on
NAME_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
          English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
          Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
          Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
          ChineseSimplified, ChineseTraditional, Unknown);

// The language of the device's locale.
Language DeviceLanguage();

namespace Velquin::Localize {

// Where fonts and localised texts get the language and its words. The application frame provides it.
class LanguageSource : public Facility<LanguageSource> {
 public:
  virtual Language Current() = 0;
  virtual void Choose(Language language) = 0;
  // In this run or an earlier one.
  virtual bool WasEverChosen() const = 0;
  virtual std::string Translate(std::string_view key, std::span<const std::string> args) = 0;

 protected:
  ~LanguageSource() = default;
};

}  // namespace Velquin::Localize
