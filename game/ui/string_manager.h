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
  // Shows a listed key's text from now on, in the language's words and font. Any other key leaves it as it
  // is.
  static void Localize(Text& text, std::string_view id);
  // Only the font, for a text whose words are put together in code.
  static void UseLanguageFont(Text& text);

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
