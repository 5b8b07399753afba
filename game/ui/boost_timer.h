#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

class Image;
class Sprite;
class Text;

// Gives the image on its object the picture of a boost, and follows the decoration.
class BoostPicture : public Component {
 public:
  void Show(int level, int kind);

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;

 private:
  // By decoration, level and kind. The first decoration, and the last level or kind, stand in for the rest.
  std::vector<std::vector<std::vector<Asset<Sprite>>>> _sprites;
  int _level = 0;
  int _kind = 0;
};

// The HUD's icon of a running boost, with a gauge that drains and a countdown.
class BoostTimer : public Component {
 public:
  // From full, and last in its row. It hides itself at the end.
  void Start(float seconds, int level = 0, int kind = 0);

  void Declare(Fields& f) override;
  void Validate() const override { Require(_gauge && _timeText, "needs gauge and timeText"); }

 private:
  void WriteTime(float seconds) const;

  Ref<Image> _gauge;
  Ref<Text> _timeText;
  // For a boost that has several.
  Ref<BoostPicture> _picture;
};
