#pragma once

#include <memory>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

class RenderTarget;

// A perspective view along its object's +Z. It answers without a window too, from the device's screen size.
class Camera : public Component {
 public:
  // The one the screen shows: the first enabled camera without a target. Null when there is none.
  static Camera* Main();

  Mat4 ViewProjection() const { return ViewProjection(PixelSize()); }
  Mat4 ViewProjection(glm::ivec2 pixelSize) const;
  // Of its target, or else of the screen.
  glm::ivec2 PixelSize() const;

  // X and Y are pixels from the bottom left; Z is the distance ahead, negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  bool Sees(Vec3 point) const { return Frustum(ViewProjection()).Contains(point); }

  // Draws into its target now, enabled or not. Nothing happens without a target or a renderer.
  void Render();

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  // Vertical, in degrees.
  float fieldOfView = 34;
  float nearDistance = 5;
  float farDistance = 200;
  // One bit for each object layer that it draws.
  int cullingMask = ~0;
  std::shared_ptr<RenderTarget> target;

 private:
  Vec2 HalfViewAtUnitDistance(glm::ivec2 pixelSize) const;

  RosterSeat _seat;
};
