#pragma once

#include <string>

#include "engine/core/facility.h"
#include "engine/core/math.h"

enum class PlatformKind { Desktop, Android, Ios };

// Pixels along each edge of the screen that a notch or a system bar covers.
struct ScreenInsets {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  bool operator==(const ScreenInsets&) const = default;
};

// What the game knows of the machine. It all comes from outside, so a test can be any phone.
struct DeviceInfo {
  glm::ivec2 screenSize{720, 1280};
  ScreenInsets insets;
  PlatformKind platform = PlatformKind::Desktop;
  int memoryMegabytes = 4096;
  bool hasNetwork = true;
  std::string locale = "en_US";
  // For error reports; each may be empty.
  std::string name;
  std::string model;
  std::string operatingSystem;
  // Where the player's files live.
  std::string dataFolder;
};

// Screen positions are pixels from the bottom left corner, with +Y up.
class Device : public Facility<Device>, public DeviceInfo {
 public:
  explicit Device(const DeviceInfo& info) : DeviceInfo(info) {}

  Rect SafeArea() const {
    return {{insets.left, insets.bottom}, Vec2(screenSize) - Vec2(insets.right, insets.top)};
  }

  // Frames a second that the window should not exceed.
  int targetFrameRate = 60;
};
