#include "game/director/device_facts.h"

#include "engine/core/device.h"
#include "engine/ui/canvas.h"
#include "game/director/singletons.h"

void Manager::ResolutionSetting() {
  constexpr Vec2 kLayout = Canvas::kReferenceSize;
  const Vec2 screen(Device::Get().screenSize);
  const bool isNarrower = screen.y / screen.x > kLayout.y / kLayout.x;
  standardRate = (isNarrower ? screen.y : screen.x) / kLayout.x;
  screenWidth = isNarrower ? kLayout.y / screen.y * screen.x : kLayout.x;
  screenHeight = isNarrower ? kLayout.y : kLayout.x / screen.x * screen.y;
  screenRate = isNarrower ? screenWidth / kLayout.x : screenHeight / kLayout.y;

  screenHalfWidth = screenWidth / 2;
  screenHalfHeight = screenHeight / 2;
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
