#pragma once

#include "engine/tween/tween.h"
#include "game/director/guide_data.h"
#include "game/director/singleton.h"

class Camera;

// The arrow that bobs over the guide's target.
class GuideArrow : public Component {
 public:
  void Init();
  void UnInit() { _tween.Kill(); }
  void Active(Vec3 offsetPosition);
  void InActive();

  Object& GetTransform() const { return Owner(); }
  Object& GetModelTransform() const { return *_model; }

  void Declare(Fields& f) override;
  void Validate() const override { Require(static_cast<bool>(_model), "needs a model"); }

 private:
  Ref<Object> _model;
  Tween _tween;
};

// Shows the current step of the current cafe's tutorial. What ends a step is in tutorial.h.
class GuideManager : public Singleton<GuideManager> {
 public:
  // Starts listening to the director's two guide events.
  void Init();

  int GuideIndex() const { return _currentGuideIndex; }
  void SetGuideIndex(int index) { _currentGuideIndex = index; }
  const GuideData& Data() const { return *_data; }
  int StepCount(int stageIndex) const;
  // Null once the current cafe's tutorial is over.
  const Guide* CurrentStep() const;
  // What the arrow points at; null while it is hidden.
  Object* Target() const;
  Object& ArrowTransform() const { return _guideArrow->GetModelTransform(); }

  // Shows the current step, if the player can afford it.
  void Active();
  // Hides it and moves on to the next.
  void InActive();
  void InActiveArrow() { _guideArrow->InActive(); }
  // After a pickup: shows a step that has a check area, once the money covers it.
  void ShowIfAffordable();
  void FinalActive();

  // The HUD's arrow.
  void StopArrowUI();
  void PlayArrowUI();

  static bool IsTargetVisible(const Camera& camera, const Object& target);

  void Declare(Fields& f) override;
  void Validate() const override { Require(_data && _guideArrow, "needs its data and its guideArrow"); }
  void OnCreate() override;
  void OnFrame() override;

 private:
  void PointAt(const Guide& step);

  Ref<GuideData> _data;
  Ref<GuideArrow> _guideArrow;
  Ref<Object> _target;
  int _currentGuideIndex = 0;
};
