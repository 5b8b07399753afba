/*
 * Builds the camera's projection and converts points between the world and the screen. All of it
 * rests on half the size of the view one unit ahead, which grows in proportion to depth. Screen
 * points are pixels from the bottom left, with the depth along the camera's forward axis as z.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/core/device.h"
#include "engine/render/renderer.h"
#include "engine/render/visuals.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

Camera* Camera::Main() {
  Camera* main = nullptr;
  Visuals::Get().cameras.ForEach([&main](Camera& camera) {
    if (!main && !camera.target) main = &camera;
  });
  // Creation steps ask for it while a scene is being activated, perhaps before the camera's turn.
  if (!main && Visuals::Get().cameras.Size() == 0) main = Scene::Get().Find<Camera>();
  // Checked again because Find may have come up with a camera that is disabled or has a target.
  return main && main->IsEnabled() && !main->target ? main : nullptr;
}

Mat4 Camera::ViewProjection(glm::ivec2 pixelSize) const {
  const Vec2 half = HalfViewAtUnitDistance(pixelSize) * nearDistance;
  const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
  // Composed with a scale of 1, so that scaling the object does not distort the view.
  return projection * glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1)));
}

glm::ivec2 Camera::PixelSize() const { return target ? target->Size() : Device::Get().screenSize; }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // A point level with the camera has no place on the screen, and would divide by zero. One behind
  // it gets a negative z and mirrored x and y.
  if (seen.z == 0) return {};
  // With a field of view of 90 on 100 by 100 pixels, a point 1 to the right and 2 ahead gives
  // (0.5, 0), which ends up at (75, 50, 2).
  const Vec2 fromMiddle = Vec2(seen) / (HalfViewAtUnitDistance(PixelSize()) * seen.z);
  return {(fromMiddle + 1.0f) * 0.5f * Vec2(PixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Vec2 fromMiddle = Vec2(screenPoint) / Vec2(PixelSize()) * 2.0f - 1.0f;
  // The ray's z is 1, so multiplying by the depth undoes WorldToScreen; depth is not the distance
  // to the point.
  const Vec3 ray(fromMiddle * HalfViewAtUnitDistance(PixelSize()), 1);
  return Owner().Position() + Owner().Rotation() * ray * screenPoint.z;
}

void Camera::Render() {
  if (target && Renderer::Exists()) Renderer::Get().Draw(*this, *target);
}

void Camera::Declare(Fields& f) {
  f("fieldOfView", fieldOfView);
  f("near", nearDistance);
  f("far", farDistance);
  f("cullingMask", cullingMask);
}

void Camera::Validate() const {
  Require(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must lie between 0 and 180");
  Require(nearDistance > 0 && farDistance > nearDistance, "near must lie between 0 and far");
}

void Camera::OnEnable() { Visuals::Get().cameras.Join(*this, _seat); }

void Camera::OnDisable() { Visuals::Get().cameras.Leave(_seat); }

Vec2 Camera::HalfViewAtUnitDistance(glm::ivec2 pixelSize) const {
  // At least one pixel, so that a screen of no size does not divide by zero.
  const Vec2 size(glm::max(pixelSize, 1));
  // The field of view is vertical, and the width follows from the aspect ratio.
  return Vec2(size.x / size.y, 1) * std::tan(ToRadians(fieldOfView) / 2);
}
