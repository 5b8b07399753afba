#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

// The card that stands in for a video on the desktop. It covers the screen, counts down in real time while
// the game has focus, and then closes itself. It can be closed early.
class PlaceholderVideo : public Component {
 public:
  static constexpr float kSeconds = 3;

  static void Show(std::function<void(bool wasWatched)> closed);
  // Puts a locale key's words into a text, in the player's language. The program plugs it in; without it
  // the card keeps the English of its prefab.
  static inline std::function<void(Text&, std::string_view key)> localize;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Close(bool wasWatched);

  Ref<Text> _title;
  Ref<Text> _message;
  Ref<Text> _countdown;
  Ref<Image> _progress;
  Ref<Button> _close;

  std::function<void(bool)> _closed;
  float _secondsLeft = kSeconds;
};
