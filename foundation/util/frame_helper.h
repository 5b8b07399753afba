#pragma once

#include <limits>
#include <string_view>

#include "engine/core/event.h"

class Object;
class Texture;

namespace Velquin::Util {

// A frame-rate meter for development, with an overlay.
class FrameHelper {
 public:
  using OnChangeFrameAction = Callback<void(float average)>;

  // Starts the meter. One that is running already keeps its averaging.
  static void Init(bool useAvg, int avgCount);
  static void Clear();

  // Told whenever the average has moved by a frame a second or more.
  static Subscription AddOnChangeFrameListener(const OnChangeFrameAction& listener) {
    return _onChangeFrameAction.Subscribe(listener);
  }
  static void RemoveOnChangeFrameListener(Subscription listener) {
    _onChangeFrameAction.Unsubscribe(listener);
  }
  static void RemoveallOnChangeFrameListeners() { _onChangeFrameAction.Clear(); }

  static inline bool Visible = false;
  static inline float FPS = 0;
  static inline float MinFPS = std::numeric_limits<float>::max();
  static inline float MaxFPS = 0;
  static inline float OldAvgFPS = 0;
  static inline float AvgFPS = 0;
  // The averaging window has been filled once.
  static inline bool ValidAvgFPS = false;

 private:
  class Meter;

  static inline Ref<Meter> _comp;
  static inline bool _useAvg = false;
  static inline int _avgCount = 0;
  static inline Event<float> _onChangeFrameAction;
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
