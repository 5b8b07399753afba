#pragma once

#include <optional>

#include "engine/ui/image.h"

namespace Velquin::Util {

// A list of named sprites.
class SpriteImport : public Component {
 public:
  struct SpriteInfo {
    void Declare(Fields& f);

    std::string name;
    float scale_x = 1;
    float scale_y = 1;
  };

  void Declare(Fields& f) override;

  // The first of that name, or none.
  Asset<Sprite> GetSprite(std::string_view name) const;
  // By name: ascending, and the other way each next time. Namesakes keep their order.
  void Sort();
  std::string_view GetSortSymbol() const { return !_ascendingSymbol ? "" : *_ascendingSymbol ? " ▲" : " ▼"; }

  std::vector<Asset<Sprite>> m_Sprites;
  std::vector<std::string> m_Names;
  std::vector<SpriteInfo> m_SpriteInfoList;

 private:
  std::optional<bool> _ascendingSymbol;
};

// Plays them one after another.
class SpriteAnimator : public SpriteImport {
 public:
  void Declare(Fields& f) override;
  void OnEnable() override;

  // From the first frame. Unless it loops, the last one stays.
  void Play(bool inLoop);

  bool m_SetNativeSize = false;
  bool m_Loop = false;
  bool playOnAwake = false;
  // On a screen canvas, and on one in the world.
  Ref<Image> m_Image;
  Ref<Image> m_Renderer;
  float m_Interval = 0;

 private:
  Routine Co_Sprite(bool inLoop);
};

}  // namespace Velquin::Util
