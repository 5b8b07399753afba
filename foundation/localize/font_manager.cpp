/*
 * Keeps the current language's font data loaded and puts it into the registered texts. The
 * language itself lives in LanguageSource: the manager asks for a change there and then loads the
 * asset that matches. Listeners join in OnStart, whose call to Instance also initialises the
 * manager if need be, and leave in OnDestroy. A change has a fixed order: choose, load, apply
 * fonts, rewrite words, raise the event.
 */
#include "foundation/localize/font_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/localize/locale_helper.h"

namespace Velquin::Localize {

// An asset: one language's font, and the text styles that go with it.
struct FontData {
  void Declare(Fields& f) {
    f("language", language);
    f("font", font);
    f("materials", materials);
  }

  Language language = Language::English;
  Asset<Font> font;
  // Looked up by a listener's MaterialKey in ApplyFont.
  std::map<std::string, Asset<TextStyle>> materials;
};

namespace {

void LogFirstLanguage(std::string_view text) {
  Log::Info("<color=#55aaff>[FontManager.InitFirstLanguage]</color> {}", text);
}

}  // namespace

void FontManagerSettings::LanguageInfo::Declare(Fields& f) {
  f("language", Language);
  f("code", Code);
}

void FontManagerSettings::Declare(Fields& f) {
  f("resourceFolderName", ResourceFolderName);
  f("fontDataPrefix", FontDataPrefix);
  f("supportedLanguageInfos", SupportedLanguageInfos);
}

std::shared_ptr<const FontManagerSettings> FontManagerSettings::Instance() {
  auto settings = Assets::Get().TryLoad<FontManagerSettings>("FontManagerSettings");
  if (!settings) Log::Error("FontManagerSettings is missing: create it in the resources folder.");
  return settings;
}

Text* FontChangeListener::TMP() const { return _tmp ? _tmp.Get() : Owner().Find<Text>(); }

void FontChangeListener::Declare(Fields& f) {
  f("canChangeFont", _canChangeFont);
  f("tmp", _tmp);
  f("materialKey", _materialKey);
  f("currentLanguage", _currentLanguage);
}

void FontChangeListener::OnStart() {
  if (!_canChangeFont) return;
  FontManager& manager = FontManager::Instance();
  // The text already has the font of _currentLanguage from its file, so nothing is applied while
  // the manager uses that same language.
  if (manager.CurrentLanguage() != _currentLanguage) manager.ApplyFont(this);
  manager.RegisterListener(this);
}

// Get rather than Instance, so that destroying a listener does not set off the initialisation.
void FontChangeListener::OnDestroy() { FontManager::Get().UnregisterListener(this); }

FontManager& FontManager::Instance() {
  FontManager& manager = Get();
  if (!manager._isInited) manager.Init();
  return manager;
}

void FontManager::Init() {
  if (const auto settings = FontManagerSettings::Instance()) _settings = *settings;
  for (const auto& info : _settings.SupportedLanguageInfos) _supportedLanguageSet.insert(info.Language);
  // Without settings, or with an empty list, English is the one supported language.
  if (_supportedLanguageSet.empty()) _supportedLanguageSet.insert(Language::English);
  // The supported set must be filled by now, because the device's language is checked against it.
  InitFirstLanguage();
  _isInited = true;
}

// An earlier choice wins over the device's language. Otherwise, with Korean supported and English
// current, a Korean device goes through ChangeLanguage, which loads the font data itself; the
// other outcomes keep the current language and load it here.
void FontManager::InitFirstLanguage() {
  if (LanguageSource::Get().WasEverChosen()) {
    LogFirstLanguage("언어 변경이력 발견.");
    return LoadFontData();
  }
  const Language language = DeviceLanguage();
  LogFirstLanguage(fmt::format("수집한 언어 : {}", ToString(language)));
  const bool isSupported = _supportedLanguageSet.contains(language);
  if (isSupported && language != CurrentLanguage()) {
    LogFirstLanguage("언어 변경함.");
    return ChangeLanguage(language);
  }
  LogFirstLanguage(isSupported ? "현재 언어와 같은 언어." : "지원하지 않는 언어. 기본언어 사용");
  LoadFontData();
}

void FontManager::LoadFontData() {
  // The language is read anew on each call, so the second load follows the switch to English
  // below. With the default settings, Korean gives "Fonts/FontData_Korean".
  const auto load = [this] {
    return Assets::Get().TryLoad<FontData>(fmt::format(
        "{}/{}{}", _settings.ResourceFolderName, _settings.FontDataPrefix, ToString(CurrentLanguage())));
  };
  _currentFontData = load();
  if (_currentFontData) return;
  Log::Error("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: {}",
             ToString(CurrentLanguage()));
  LanguageSource::Get().Choose(Language::English);
  // If this fails too, the pointer stays null and ApplyFont leaves texts as they are.
  _currentFontData = load();
}

void FontManager::ChangeLanguage(Language language) {
  if (language == CurrentLanguage()) return;
  if (!_supportedLanguageSet.contains(language)) {
    return Log::Error("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. {}", ToString(language));
  }
  Log::Info("[FontManager.ChangeLanguage] {} -> {}", ToString(CurrentLanguage()), ToString(language));
  // This must come before LoadFontData, which asks LanguageSource for the language to load.
  LanguageSource::Get().Choose(language);
  LoadFontData();
  for (const FontChangeListener* listener : _listenerSet) ApplyFont(listener);
  LocaleHelper::OnChangeLanguage();
  languageChanged.Raise();
}

void FontManager::ApplyFont(const FontChangeListener* listener) const {
  Text* text = listener ? listener->TMP() : nullptr;
  if (!text || !_currentFontData) return;
  // Set before the material is looked up, so a text whose key has no entry still gets the new font
  // and keeps its old style.
  text->font = _currentFontData->font;
  if (listener->MaterialKey().empty()) return;
  const auto material = _currentFontData->materials.find(listener->MaterialKey());
  if (material != _currentFontData->materials.end()) {
    text->style = material->second;
  } else {
    Log::Warning(
        "<color=#55ff88>[FontManager.ApplyFont]</color> {} 오브젝트가 필요로 하는 Material 을 찾지 "
        "못했습니다. materialName: {}",
        listener->Owner().Name(), listener->MaterialKey());
  }
}

void FontManager::RegisterListener(FontChangeListener* listener) {
  // Removing it first keeps a listener that registers twice from being listed twice.
  UnregisterListener(listener);
  if (listener) _listenerSet.emplace_back(listener);
}

void FontManager::UnregisterListener(const FontChangeListener* listener) {
  std::erase_if(_listenerSet, [listener](const FontChangeListener* known) { return known == listener; });
}

}  // namespace Velquin::Localize
