#pragma once

#include <string_view>

#include "foundation/tween/poses.h"

namespace Velquin::Util::SimpleCC {

// Gives a camera pose its field of view.
class CameraInfo : public Component {
 public:
  void Declare(Fields& f) override { f("fieldOfView", _fieldOfView); }
  float FieldOfView() const { return _fieldOfView; }

 private:
  float _fieldOfView = 60;
};

// Moves the main camera to named poses. A new move or jump stops the running one.
class CameraController : public Component {
 public:
  struct CameraData {
    void Declare(Fields& f);
    Object* Pose() const { return InfoCollector ? &InfoCollector->Owner() : Transform.Get(); }

    std::string Key;
    Ref<Object> Transform;
    // When there is one, its object is the pose.
    Ref<CameraInfo> InfoCollector;
  };
  using CurveData = SimpleTF::CurveInfo;

  void Declare(Fields& f) override;

  // The last with that key, or null.
  const CameraData* GetCameraInfo(std::string_view key) const;
  const CurveData* GetCurve(std::string_view type) const;

  void CameraMoveToImmediate(std::string_view cameraKey);
  // The field of view changes evenly, whatever the curve. Without a curve it logs an error and jumps.
  void CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration);

  static Routine Co_CameraMoveTo(const Object& targetTf, float destFieldOfView, Curve curve, float duration);

 private:
  std::vector<CameraData> _cameraInfos;
  std::vector<CurveData> _curveInfos;
  RoutineHandle _coMoveTo;
};

}  // namespace Velquin::Util::SimpleCC
