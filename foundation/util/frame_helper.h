#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/facility.h"

class Object;
class Texture;

namespace Velquin::Util {

// A frame-rate meter for development, with an overlay.
class FrameHelper : public Facility<FrameHelper> {
 public:
  FrameHelper() = default;

  using OnChangeFrameAction = Callback<void(float average)>;

  // Starts the meter, which reads the settings before its first frame. One that is running already keeps
  // its averaging.
  static void Init(bool useAvg, int avgCount);
  static void Clear();

  // Told whenever the average has moved by a frame a second or more.
  static Subscription AddOnChangeFrameListener(const OnChangeFrameAction& listener) {
    return Get()._onChangeFrameAction.Subscribe(listener);
  }
  static void RemoveOnChangeFrameListener(Subscription listener) {
    Get()._onChangeFrameAction.Unsubscribe(listener);
  }
  static void RemoveallOnChangeFrameListeners() { Get()._onChangeFrameAction.Clear(); }

  bool Visible = false;
  float FPS = 0;
  float MinFPS = std::numeric_limits<float>::max();
  float MaxFPS = 0;
  float OldAvgFPS = 0;
  float AvgFPS = 0;
  // The averaging window has been filled once.
  bool ValidAvgFPS = false;

 private:
  class Meter;

  void Measure(float rate);
  void Average();
  std::string Overlay() const;

  Ref<Meter> _comp;
  bool _useAvg = false;
  int _avgCount = 0;
  // A ring of the latest rates; empty without averaging.
  std::vector<float> _avgFpsList;
  size_t _avgIndex = 0;
  float _sumFps = 0;
  Event<float> _onChangeFrameAction;
};

// Marks for an editor's scene view. The running game shows none.
namespace SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
// clang-format off
enum class Icon {
  CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
  DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple
};
// clang-format on

inline void SetIcon(Object&, LabelIcon) {}
inline void SetIcon(Object&, Icon) {}
inline void SetIcon(Object&, std::string_view /*contentName*/) {}
inline void RemoveIcon(Object&) {}
inline void SetIconForObject(Object&, const Texture*) {}

}  // namespace SelectIconUtil
}  // namespace Velquin::Util
