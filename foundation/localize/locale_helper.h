#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/ref.h"

class Text;

namespace Velquin::Localize {

// Fills texts from locale keys, and fills them again when the language changes.
class LocaleHelper : public Facility<LocaleHelper> {
 public:
  LocaleHelper() = default;

  // `args` take the place of {0}, {1} and so on. The text keeps the key and arguments it was given last.
  // An empty key leaves it as it is.
  static void Localize(Text* tmp, std::string_view key, std::vector<std::string> args = {});
  // It keeps what it shows now, whatever the language.
  static void Forget(const Text* tmp);
  static void OnChangeLanguage();

 private:
  struct Info {
    void Write() const;

    Ref<Text> text;
    std::string localeKey;
    std::vector<std::string> args;
  };

  std::vector<Info> _infos;
};

}  // namespace Velquin::Localize
