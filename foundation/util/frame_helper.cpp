/*
 * Measures the frame rate from the unscaled frame time, once a frame, through a component that
 * Init creates a single time and keeps across scene loads. Each rate updates the extremes and,
 * with averaging on, a ring with a running sum. Listeners hear of the average only after the ring
 * has filled once.
 */
#include "foundation/util/frame_helper.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Velquin::Util {

class FrameHelper::Meter : public Component {
 public:
  // The settings of the latest Init count until now; later ones change nothing here.
  void OnStart() override {
    FrameHelper& helper = Get();
    // A count of zero or less leaves the ring empty, which turns averaging off.
    helper._avgFpsList.assign(helper._useAvg ? std::max(helper._avgCount, 0) : 0, 0);
    helper._avgIndex = 0;
    helper._sumFps = 0;
  }

  void OnFrame() override {
    FrameHelper& helper = Get();
    if (Time::UnscaledDelta() > 0) helper.Measure(1 / Time::UnscaledDelta());
    if (helper.Visible && !_label)
      _label = Scene::Get().Spawn("prefabs/frame_meter", &Owner()).FindBelow<Text>();
    if (_label) _label->SetText(helper.Visible ? helper.Overlay() : "");
  }

 private:
  Ref<Text> _label;
};

void FrameHelper::Init(bool useAvg, int avgCount) {
  FrameHelper& self = Get();
  self._useAvg = useAvg;
  self._avgCount = avgCount;
  if (self._comp) return;
  Object& object = Scene::Get().Create("[FrameHelper]");
  Scene::Get().KeepAcrossLoads(object);
  self._comp = &object.Add<Meter>();
}

void FrameHelper::Clear() {
  Get().FPS = Get().MaxFPS = 0;
  Get().MinFPS = 300;
}

void FrameHelper::Measure(float rate) {
  FPS = rate;
  MaxFPS = std::max(MaxFPS, FPS);
  MinFPS = std::min(MinFPS, FPS);
  if (!_avgFpsList.empty()) Average();
  if (!ValidAvgFPS || std::abs(OldAvgFPS - AvgFPS) < 1) return;
  OldAvgFPS = AvgFPS;
  _onChangeFrameAction.Raise(AvgFPS);
}

void FrameHelper::Average() {
  // The new rate takes the oldest slot, and the sum changes by the difference, so no frame adds up
  // the whole ring.
  _sumFps += FPS - std::exchange(_avgFpsList[_avgIndex], FPS);
  AvgFPS = _sumFps / _avgFpsList.size();
  _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
  // Passes only when the ring first wraps. Until then empty slots count as 0: with 4 slots, a
  // first rate of 60 averages 15.
  if (_avgIndex != 0 || std::exchange(ValidAvgFPS, true)) return;
  Clear();
  // Makes the first full average the baseline, so it raises no event itself.
  OldAvgFPS = AvgFPS;
}

std::string FrameHelper::Overlay() const {
  const auto tenths = [](float value) { return std::nearbyint(value * 10.0) / 10; };
  const std::string first = _avgFpsList.empty() ? fmt::format("<color=#000000>{0} FPS", tenths(FPS))
                                                : fmt::format("<color=#ffeb04>{0} FPS (AVG)", tenths(AvgFPS));
  return fmt::format("{}\n<color=#ff0000>{} FPS (MIN)\n<color=#00ff00>{} FPS (MAX)", first, tenths(MinFPS),
                     tenths(MaxFPS));
}

}  // namespace Velquin::Util
