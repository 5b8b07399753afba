/*
 * Copies a camera's settings and pose by value, so later movement does not change the view.
 */
#include "engine/render/world_view.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace {

float CornerAngle(float fieldOfView, Vec2 size) {
  return ToDegrees(std::atan(std::tan(ToRadians(fieldOfView) / 2) * glm::length(size) / size.y));
}

}  // namespace

// The frustum reads the member viewProjection, which must stay declared before it.
WorldView::WorldView(const Camera& camera, glm::ivec2 pixelSize)
    : size(pixelSize),
      viewProjection(camera.ViewProjection(pixelSize)),
      frustum(viewProjection),
      eye(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      cornerAngle(CornerAngle(camera.fieldOfView, pixelSize)),
      cullingMask(camera.cullingMask) {}
