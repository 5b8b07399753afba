#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointers.h"
#include "engine/ui/widget.h"

// Lets a finger drag a content widget, its child, through its own rectangle. The content coasts on, and
// springs back from beyond its ends. Put a Mask beside it to hide what is outside.
class ScrollView : public Component, public PointerHandler {
 public:
  void Declare(Fields& f) override;
  void Validate() const override;
  void OnLateFrame() override;
  void OnDisable() override;

  // 0 shows the content's left or bottom, 1 its right or top. Setting it stops the coasting.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  Ref<Widget> content;
  bool horizontal = false;
  bool vertical = true;
  // The share of its speed that is left after coasting for a second.
  float decelerationRate = 0.135f;
  // Canvas units a second.
  Vec2 velocity{};
  // In each frame in which the content has moved.
  Event<Vec2> onValueChanged;

 protected:
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch&) override { _isDragging = false; }

 private:
  // The least and the most that the content's anchored position may be.
  Rect Travel() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  void Coast(float delta);

  bool _isDragging = false;
  Vec2 _grip{};
  Vec2 _lastPosition{};
};
