/*
 * Moves the main camera to a pose found by its key, either over time along a named curve or at
 * once. Both ways hand Co_CameraMoveTo to SwapCoroutine with the same handle, _coMoveTo. A jump is
 * that same coroutine with a duration of zero.
 */
#include "foundation/tween/camera_controller.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/util/behaviour_extensions.h"

namespace Velquin::Util::SimpleCC {
namespace {

template <class Record>
const Record* LastWithKey(const std::vector<Record>& records, std::string_view key) {
  // Goes backwards, so that the last of several records with one key wins.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (record->Key == key) return &*record;
  }
  return nullptr;
}

// A pose without a CameraInfo keeps the main camera's present field of view. The 0 is for when
// there is no main camera, and then Co_CameraMoveTo has nothing to move.
float FieldOfViewFor(const CameraController::CameraData& data) {
  return data.InfoCollector ? data.InfoCollector->FieldOfView()
         : Camera::Main()   ? Camera::Main()->fieldOfView
                            : 0;
}

}  // namespace

void CameraController::CameraData::Declare(Fields& f) {
  f("key", Key);
  f("transform", Transform);
  f("infoCollector", InfoCollector);
}

void CameraController::Declare(Fields& f) {
  f("cameraInfos", _cameraInfos);
  f("curveInfos", _curveInfos);
}

const CameraController::CameraData* CameraController::GetCameraInfo(std::string_view key) const {
  return LastWithKey(_cameraInfos, key);
}
const CameraController::CurveData* CameraController::GetCurve(std::string_view type) const {
  return LastWithKey(_curveInfos, type);
}

void CameraController::CameraMoveToImmediate(std::string_view cameraKey) {
  const CameraData* data = GetCameraInfo(cameraKey);
  if (!data)
    return Log::Error(
        "[Quillonfen.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 "
        "없습니다. {}",
        cameraKey);
  // With a duration of 0 the loop in During never runs, and the final placement does the whole
  // jump. Without a pose an empty Routine is passed instead.
  BehaviourExtensions::SwapCoroutine(
      *this, _coMoveTo,
      data->Pose() ? Co_CameraMoveTo(*data->Pose(), FieldOfViewFor(*data), {}, 0) : Routine());
}

void CameraController::CameraMoveTo(std::string_view cameraKey, std::string_view curveType, float duration) {
  constexpr std::string_view kTag = "[SimpleCameraController.CameraMoveTo]";
  const CameraData* data = GetCameraInfo(cameraKey);
  if (!data) return Log::Error("{} 해당 키 의 카메라 정보를 찾을 수 없습니다. key: {}", kTag, cameraKey);
  // Checked before the curve, because the jump used as a fallback does not report a missing pose.
  if (!data->Pose())
    return Log::Error("{} 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: {}", kTag, cameraKey);
  const CurveData* curve = GetCurve(curveType);
  if (!curve || curve->Curve.keys.empty()) {
    Log::Error("{} 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: {}", kTag,
               curveType);
    return CameraMoveToImmediate(cameraKey);
  }
  BehaviourExtensions::SwapCoroutine(
      *this, _coMoveTo, Co_CameraMoveTo(*data->Pose(), FieldOfViewFor(*data), curve->Curve, duration));
}

Routine CameraController::Co_CameraMoveTo(const Object& targetTf, float destFieldOfView, Curve curve,
                                          float duration) {
  // Held as a Ref because the camera may go away between frames; place checks it before each
  // write.
  const Ref<Camera> camera = Camera::Main();
  if (!camera) co_return;
  const auto place = [camera](Vec3 position, Quat rotation, float fieldOfView) {
    if (!camera) return;
    camera->Owner().SetPosition(position);
    camera->Owner().SetRotation(rotation);
    camera->fieldOfView = fieldOfView;
  };
  // Both ends are read once, so a pose that moves later is not followed, and targetTf is not used
  // after the first wait.
  const Vec3 fromPosition = camera->Owner().Position(), toPosition = targetTf.Position();
  const Quat fromRotation = camera->Owner().Rotation(), toRotation = targetTf.Rotation();
  const float fromFieldOfView = camera->fieldOfView;

  co_await SimpleTF::During(duration, [&](float time) {
    const float s = Saturate(curve.Evaluate(time));
    place(SimpleTF::Blend(fromPosition, toPosition, s), SimpleTF::Blend(fromRotation, toRotation, s),
          Lerp(fromFieldOfView, destFieldOfView, time));
  });
  // During stops short of a share of 1: with a duration of 1 and frames of 0.4 it steps at 0, 0.4
  // and 0.8. This puts the camera exactly on the pose.
  place(toPosition, toRotation, destFieldOfView);
}

}  // namespace Velquin::Util::SimpleCC
