/*
 * Measures the device's screen in layout units when Manager is created, and derives the edge and
 * corner offsets from that. The layout side that fills the screen keeps its reference length, and
 * the other is scaled by the screen's shape. AppInfomation only publishes its instance through
 * Singletons.
 */
#include "game/director/device_facts.h"

#include "engine/core/device.h"
#include "engine/ui/canvas.h"
#include "game/director/singletons.h"

void Manager::ResolutionSetting() {
  constexpr Vec2 kLayout = Canvas::kReferenceSize;
  const Vec2 screen(Device::Get().screenSize);
  const float ratio = screen.y / screen.x;
  const float layoutRatio = kLayout.y / kLayout.x;
  if (ratio < layoutRatio) {
    // Wider than the layout: 1536 x 2048 gives a height of 720 / 1536 * 2048 = 960, and so a
    // screenRate of 0.75.
    standardRate = screen.x / kLayout.x;
    screenWidth = kLayout.x;
    screenHeight = kLayout.x / screen.x * screen.y;
    screenRate = screenHeight / kLayout.y;
  } else if (ratio > layoutRatio) {
    standardRate = screen.y / kLayout.x;
    screenHeight = kLayout.y;
    // Taller than the layout: 1080 x 2400 gives a width of 1280 / 2400 * 1080 = 576, and so a
    // screenRate of 0.8.
    screenWidth = kLayout.y / screen.y * screen.x;
    screenRate = screenWidth / kLayout.x;
  } else {
    // The layout's own shape, which the arithmetic of either side would miss by a hair.
    standardRate = screen.x / kLayout.x;
    screenWidth = kLayout.x;
    screenHeight = kLayout.y;
    screenRate = 1;
  }

  screenHalfWidth = screenWidth / 2;
  screenHalfHeight = screenHeight / 2;
  // These need the half sizes above, and the corners below are sums of two edges.
  top = kUp * screenHalfHeight;
  right = kRight * screenHalfWidth;
  bottom = -top;
  left = -right;
  rightTop = right + top;
  rightBottom = right + bottom;
  leftTop = left + top;
  leftBottom = left + bottom;
}

void AppInfomation::OnCreate() { Singletons::appInfomation = Instance(); }
