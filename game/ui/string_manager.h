#pragma once

#include <string>
#include <string_view>

#include "game/director/singleton.h"

class Text;

// The fixed list of the keys by which the game's texts are localised.
class StringManager : public Singleton<StringManager> {
 public:
  // `id` itself if it is listed, otherwise the empty text.
  static std::string_view ChangeKey(std::string_view id);
  // Shows a listed key's text from now on, in whatever language. Any other key leaves it as it is. The font
  // is the text's own, unless it carries a FontChangeListener.
  static void Localize(Text& text, std::string_view id);

  void OnCreate() override;
};

// Localises the text on its object.
class StringChange : public Component {
 public:
  void ChangeString();

  void Declare(Fields& f) override;
  void OnStart() override { ChangeString(); }

  std::string id;
};
