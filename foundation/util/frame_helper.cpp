#include "foundation/util/frame_helper.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Velquin::Util {

class FrameHelper::Meter : public Component {
 public:
  void OnStart() override { _avgFpsList.resize(_useAvg ? std::max(_avgCount, 0) : 0); }

  void OnFrame() override {
    if (Time::UnscaledDelta() > 0) Measure(1 / Time::UnscaledDelta());
    if (Visible && !_label) _label = Scene::Get().Spawn("prefabs/frame_meter", &Owner()).FindBelow<Text>();
    if (_label) _label->SetText(Visible ? Overlay() : "");
  }

 private:
  void Measure(float rate) {
    FPS = rate;
    MaxFPS = std::max(MaxFPS, FPS);
    MinFPS = std::min(MinFPS, FPS);
    if (!_avgFpsList.empty()) Average();
    if (!ValidAvgFPS || std::abs(OldAvgFPS - AvgFPS) < 1) return;
    OldAvgFPS = AvgFPS;
    _onChangeFrameAction.Raise(AvgFPS);
  }

  void Average() {
    _sumFps += FPS - std::exchange(_avgFpsList[_avgIndex], FPS);
    AvgFPS = _sumFps / _avgFpsList.size();
    _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
    if (_avgIndex != 0 || std::exchange(ValidAvgFPS, true)) return;
    Clear();
    OldAvgFPS = AvgFPS;
  }

  std::string Overlay() const {
    const auto tenths = [](float value) { return std::nearbyint(value * 10.0) / 10; };
    const std::string first = _avgFpsList.empty()
                                  ? fmt::format("<color=#000000>{0} FPS", tenths(FPS))
                                  : fmt::format("<color=#ffeb04>{0} FPS (AVG)", tenths(AvgFPS));
    return fmt::format("{}\n<color=#ff0000>{} FPS (MIN)\n<color=#00ff00>{} FPS (MAX)", first, tenths(MinFPS),
                       tenths(MaxFPS));
  }

  std::vector<float> _avgFpsList;
  size_t _avgIndex = 0;
  float _sumFps = 0;
  Ref<Text> _label;
};

void FrameHelper::Init(bool useAvg, int avgCount) {
  _useAvg = useAvg;
  _avgCount = avgCount;
  if (_comp) return;
  Object& object = Scene::Get().Create("[FrameHelper]");
  Scene::Get().KeepAcrossLoads(object);
  _comp = &object.Add<Meter>();
}

void FrameHelper::Clear() {
  FPS = MaxFPS = 0;
  MinFPS = 300;
}

}  // namespace Velquin::Util
