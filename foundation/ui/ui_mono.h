#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velquin::UI {

// The older base of views: lists of their elements, and handlers to override. UIBase is the one in use.
class UIMono : public Component {
 public:
  // The game takes no typed text, so the toolkit has no input field; any component may stand for one.
  using InputField = Component;

  using Event_UIVisible = Callback<void()>;
  using Event_UISetWithInt = Callback<void(int)>;
  using Event_UISetWithInt2 = Callback<void(int, int)>;
  using Event_UISetWithBool = Callback<void(bool)>;
  using Event_ButtonClick = Callback<void()>;
  using Event_ButtonClickWithBool = Callback<void(bool)>;
  using Event_ButtonClickWithInt = Callback<void(int)>;
  using Event_ButtonClickWithInt2 = Callback<void(int, int)>;
  using Event_ButtonClickWithIB = Callback<void(int, bool)>;
  using Event_ButtonClickWithString = Callback<void(const std::string&)>;
  using Event_ButtonClickWithString2 = Callback<void(const std::string&, const std::string&)>;

  // For a slot that can then be called without a check.
  static void NULL_Event_UIVisible() {}
  static void NULL_Event_UISetWithInt(int) {}
  static void NULL_Event_UISetWithInt2(int, int) {}
  static void NULL_Event_ButtonClickWithIB(int, bool) {}
  static void NULL_Event_UISetWithBool(bool) {}
  static void NULL_Event_ButtonClickWithString(const std::string&) {}

  void Declare(Fields& f) override {
    f("txt", m_Txt);
    f("tmp", m_TMP);
    f("img", m_Img);
    f("btn", m_Btn);
    f("rt", m_Rt);
    f("if", m_If);
    f("go", m_Go);
    f("transform", m_Transform);
  }

  virtual void OnButtonEvent(int /*buttonId*/) {}
  virtual void OnInputFieldEnd(InputField&) {}
  virtual void OnToggleEvent(Toggle&) {}

  std::vector<Ref<Text>> m_Txt;
  std::vector<Ref<Text>> m_TMP;
  std::vector<Ref<Image>> m_Img;
  std::vector<Ref<Button>> m_Btn;
  std::vector<Ref<Widget>> m_Rt;
  std::vector<Ref<InputField>> m_If;
  std::vector<Ref<Object>> m_Go;
  Ref<Widget> m_Transform;
};

}  // namespace Velquin::UI
