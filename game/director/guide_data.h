#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Area;

// One step of a tutorial.
struct Guide {
  // What the arrow points at. Without it there is neither arrow nor text.
  Ref<Object> transform;
  std::string textID;
  Vec3 modelOffsetPosition{};
  // The step stays hidden until the player has the money that this pad asks.
  Ref<Area> checkArea;
  // Shown with the step; the camera pans to the first.
  std::vector<Ref<Object>> createObject;
  std::vector<Ref<Object>> disableObject;

  void Declare(Fields& f);
};

// The tutorial of one cafe. It stands in that cafe's file, beside what it points at.
class StageGuide : public Component {
 public:
  void Declare(Fields& f) override;

  std::vector<Guide> guide;
};

// Every cafe's tutorial, by stage. A list may be short or have gaps.
class GuideData : public Component {
 public:
  const std::vector<Ref<::StageGuide>>& StageGuide() const { return _stageGuide; }
  const std::vector<Ref<::StageGuide>>& StageFinalGuide() const { return _stageFinishGuide; }

  void Declare(Fields& f) override;

 private:
  std::vector<Ref<::StageGuide>> _stageGuide;
  std::vector<Ref<::StageGuide>> _stageFinishGuide;
};
