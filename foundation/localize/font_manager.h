#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/facility.h"
#include "engine/scene/component.h"
#include "foundation/localize/language.h"

class Text;

namespace Velquin::Localize {

struct FontData;

// The asset FontManagerSettings.
struct FontManagerSettings {
  struct LanguageInfo {
    void Declare(Fields& f);

    ::Language Language = ::Language::English;
    // Its name is the text of the key "LANGUAGE_" + Code.
    std::string Code;
  };

  // Null, and an error, while the asset is missing.
  static std::shared_ptr<const FontManagerSettings> Instance();
  void Declare(Fields& f);

  std::string ResourceFolderName = "Fonts";
  std::string FontDataPrefix = "FontData_";
  // In the order they are offered.
  std::vector<LanguageInfo> SupportedLanguageInfos;
};

// Gives a text the current language's font and, if it names one, that font's material.
//
//   "FontChangeListener": { "materialKey": "Outline" }
class FontChangeListener : public Component {
 public:
  Text* TMP() const;
  const std::string& MaterialKey() const { return _materialKey; }

  void Declare(Fields& f) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool _canChangeFont = true;
  Ref<Text> _tmp;  // The one on this object, unless named.
  std::string _materialKey;
  // The language whose font the text has in its file.
  Language _currentLanguage = Language::English;
};

// Switches the whole interface from one language to another.
class FontManager : public Facility<FontManager> {
 public:
  FontManager() = default;

  // The first use chooses the device's language, if it is supported and the player has never had another.
  static FontManager& Instance();
  bool IsInited() const { return _isInited; }

  Language CurrentLanguage() const { return LanguageSource::Get().Current(); }
  // Stores it, and gives every text its font and its words. One that is not supported is an error.
  void ChangeLanguage(Language language);

  void ApplyFont(const FontChangeListener* listener) const;
  void RegisterListener(FontChangeListener* listener);
  void UnregisterListener(const FontChangeListener* listener);

  // Raised once every text has its new font and words, for whoever puts words together in code.
  Event<> languageChanged;

 private:
  void Init();
  void InitFirstLanguage();
  void LoadFontData();

  FontManagerSettings _settings;
  std::set<Language> _supportedLanguageSet;
  std::shared_ptr<const FontData> _currentFontData;
  std::vector<Ref<FontChangeListener>> _listenerSet;
  bool _isInited = false;
};

}  // namespace Velquin::Localize
