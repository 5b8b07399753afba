/*
 * Drives the settings panel: two switches and a language dropdown. The base class sends the
 * presses of its buttons to OnButtonEvent, where the view tells them apart by address and flips
 * the option of that row through a table of functions. A choice in the dropdown goes to the font
 * manager, and the list is then built anew. Two flags keep out presses after closing and the
 * changes that the view itself makes to the dropdown.
 */
#include "game/ui/setting_view.h"

#include <algorithm>
#include <array>

#include "app/statics/locale.h"
#include "app/statics/locale_key.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "foundation/localize/locale_helper.h"
#include "game/director/user_options.h"

namespace Moccaro::Game::UI {
namespace {

namespace LocaleKey = Velquin::Statics::LocaleKey;
using Velquin::Localize::FontManager;
using Velquin::Localize::FontManagerSettings;
using Velquin::Localize::LocaleHelper;

// A switch as its title and the pair of functions that read and write it, so that one piece of
// code can serve each row. INDEX_SOUND and INDEX_HAPTIC pick the entry and the row alike, so the
// two orders must match.
struct Option {
  std::string_view title;
  bool (*isOn)();
  void (*set)(bool);
};

// By row.
constexpr std::array<Option, 2> kOptions{
    {{LocaleKey::SETTING_SOUND, UserOptions::EnableSound, UserOptions::SetEnableSound},
     {LocaleKey::SETTING_HAPTIC, UserOptions::EnableHaptic, UserOptions::SetEnableHaptic}}};

// Before its object's scale.
constexpr Vec2 kContentsSize{410, 330};

}  // namespace

void SettingView_Base::Setting::Declare(Fields& f) {
  f("button", BTN_Self);
  f("on", GO_On);
  f("off", GO_Off);
  f("caption", TMP_Caption);
  f("onLabel", TMP_On);
  f("offLabel", TMP_Off);
}

void SettingView_Base::Declare(Fields& f) {
  f("settings", LIST_CLS_Setting);
  f("close", BTN_Close);
  f("title", TMP_Title);
  f("language", TDRD_Language);
}

void SettingView_Base::Validate() const {
  const auto isWhole = [](const Setting& row) { return row.BTN_Self && row.GO_On && row.GO_Off; };
  Require(std::ranges::all_of(LIST_CLS_Setting, isWhole), "each row needs a button, an on and an off");
  Require(BTN_Close && TDRD_Language, "needs a close and a language");
}

void SettingView_Base::OnCreate() {
  const auto route = [this](Button& button) {
    button.onClick.Subscribe(this, [this, &button] { OnButtonEvent(button); });
  };
  route(*BTN_Close);
  for (const Setting& row : LIST_CLS_Setting) route(*row.BTN_Self);
}

void SettingView::Declare(Fields& f) {
  SettingView_Base::Declare(f);
  f("contents", RTF_Contents);
}

void SettingView::Validate() const {
  SettingView_Base::Validate();
  // Rows are indexed without a further check, so there must be one for each option.
  Require(RTF_Contents && LIST_CLS_Setting.size() >= kOptions.size(), "needs its contents and two rows");
}

void SettingView::OnStart() {
  LocaleHelper::Localize(TMP_Title, LocaleKey::SETTING_TITLE);
  for (const int row : {INDEX_SOUND, INDEX_HAPTIC}) {
    SetLocaleToSettingView(row);
    RefreshSettingView(LIST_CLS_Setting[row], kOptions[row].isOn());
  }
  // Without settings the list of languages stays empty, and the dropdown gets no names.
  if (const auto settings = FontManagerSettings::Instance())
    _languageInfos = settings->SupportedLanguageInfos;
  TDRD_Language->onValueChanged.Subscribe(this, [this](int index) { OnLanguageChosen(index); });
  RefreshLanguageDropdown();
  RTF_Contents->size = kContentsSize;
}

void SettingView::OnButtonEvent(Button& button) {
  if (_lockedButtons) return;
  if (&button == BTN_Close) {
    _lockedButtons = true;
    Owner().SetActive(false);
  }
  for (const int row : {INDEX_SOUND, INDEX_HAPTIC}) {
    if (&button != LIST_CLS_Setting[row].BTN_Self) continue;
    kOptions[row].set(!kOptions[row].isOn());
    // Reads the option back, so that the row shows what was stored and not what was asked for.
    RefreshSettingView(LIST_CLS_Setting[row], kOptions[row].isOn());
  }
}

void SettingView::RefreshSettingView(const Setting& row, bool isOn) {
  row.GO_On->SetActive(isOn);
  row.GO_Off->SetActive(!isOn);
}

void SettingView::SetLocaleToSettingView(int viewIndex) {
  const Setting& row = LIST_CLS_Setting[viewIndex];
  LocaleHelper::Localize(row.TMP_Caption, kOptions[viewIndex].title);
  LocaleHelper::Localize(row.TMP_On, LocaleKey::SETTING_ON);
  LocaleHelper::Localize(row.TMP_Off, LocaleKey::SETTING_OFF);
}

void SettingView::RefreshLanguageDropdown() {
  std::vector<std::string> names;
  int selected = 0;
  for (const FontManagerSettings::LanguageInfo& info : _languageInfos) {
    // The size before the push is the index of this language: the third gets 2. If the current one
    // is not in the list, the first stays selected.
    if (info.Language == FontManager::Instance().CurrentLanguage()) selected = static_cast<int>(names.size());
    names.push_back(Velquin::Statics::ExtensionMethod::Locale("LANGUAGE_" + info.Code));
  }
  // Filling the dropdown may report a change, and OnLanguageChosen would take that for the
  // player's choice.
  _lockedTDRDValueChange = true;
  TDRD_Language->SetOptions(std::move(names));
  TDRD_Language->SetValue(selected);
  _lockedTDRDValueChange = false;
}

void SettingView::OnLanguageChosen(int index) {
  if (_lockedTDRDValueChange) return;
  // The names were added in the order of _languageInfos, so the dropdown's index fits both.
  const auto language = _languageInfos[index].Language;
  if (language == FontManager::Instance().CurrentLanguage()) return;
  FontManager::Instance().ChangeLanguage(language);
  // The names themselves are localized, so they have to be fetched again for the new language.
  RefreshLanguageDropdown();
}

}  // namespace Moccaro::Game::UI
