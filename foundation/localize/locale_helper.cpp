/*
 * Remembers the key and arguments behind each text in one shared list, so that a language change
 * can translate them all again.
 */
#include "foundation/localize/locale_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/localize/language.h"

namespace Velquin::Localize {

void LocaleHelper::Info::Write() const { text->SetText(LanguageSource::Get().Translate(localeKey, args)); }

void LocaleHelper::Localize(Text* tmp, std::string_view key, std::vector<std::string> args) {
  if (!tmp) return;
  if (key.empty()) return Log::Warning("[LocaleHelper.Localize] key 가 null 이거나 empty 입니다.");
  std::vector<Info>& infos = Get()._infos;
  const auto known = std::ranges::find_if(infos, [tmp](const Info& info) { return info.text == tmp; });
  // A known text has its entry overwritten, so it never has two keys competing at a language
  // change.
  Info& info = known == infos.end() ? infos.emplace_back(Info{tmp}) : *known;
  info.localeKey = key;
  info.args = std::move(args);
  info.Write();
}

void LocaleHelper::Forget(const Text* tmp) {
  std::erase_if(Get()._infos, [tmp](const Info& info) { return info.text == tmp; });
}

void LocaleHelper::OnChangeLanguage() {
  std::vector<Info>& infos = Get()._infos;
  // References to texts that are gone are dropped first, because Write uses them unchecked.
  std::erase_if(infos, [](const Info& info) { return !info.text; });
  for (const Info& info : infos) info.Write();
}

}  // namespace Velquin::Localize
