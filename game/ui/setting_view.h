#pragma once

#include <vector>

#include "foundation/localize/font_manager.h"
#include "foundation/ui/ui_base.h"

class Dropdown;
class Widget;

namespace Moccaro::Game::UI {

// What the settings view is made of. It hands the presses of its buttons to OnButtonEvent.
class SettingView_Base : public Velquin::UIv2::UIBase {
 public:
  // A row with a switch.
  struct Setting {
    void Declare(Fields& f);

    Ref<Button> BTN_Self;
    Ref<Object> GO_On;
    Ref<Object> GO_Off;
    Ref<Text> TMP_Caption;
    Ref<Text> TMP_On;
    Ref<Text> TMP_Off;
  };

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 protected:
  std::vector<Setting> LIST_CLS_Setting;
  Ref<Button> BTN_Close;
  Ref<Text> TMP_Title;
  Ref<Dropdown> TDRD_Language;
};

// Sound, haptics and the language. Activating its object shows it.
class SettingView : public SettingView_Base {
 public:
  static constexpr int INDEX_SOUND = 0;
  static constexpr int INDEX_HAPTIC = 1;

  void OnButtonEvent(Button& button) override;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override { _lockedButtons = false; }
  void OnStart() override;

 private:
  static void RefreshSettingView(const Setting& row, bool isOn);
  void SetLocaleToSettingView(int viewIndex);
  void RefreshLanguageDropdown();
  void OnLanguageChosen(int index);

  Ref<Widget> RTF_Contents;

  std::vector<Velquin::Localize::FontManagerSettings::LanguageInfo> _languageInfos;
  bool _lockedTDRDValueChange = false;
  // From the press of the close button until it is shown again.
  bool _lockedButtons = false;
};

}  // namespace Moccaro::Game::UI
