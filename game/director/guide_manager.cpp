/*
 * Runs the tutorial of the current stage by one shared index, `_currentGuideIndex`. The
 * guide-active event shows the step at that index, and the guide-inactive event hides it and moves
 * the index on. Init has to subscribe to both before either is raised. Each frame the HUD's arrow
 * is worked out again from the target and the camera.
 */
#include "game/director/guide_manager.h"

#include "engine/render/camera.h"
#include "game/build/pay_zone.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/stations/show_only.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr Vec3 kModelInitPosition{0, 5, 0};
constexpr float kBobHeight = 1;
constexpr float kBobTime = 0.5f;

// A stage past the end of the list, or one with a null entry, has no steps. The index must not be
// negative.
std::span<const Guide> StepsOf(const std::vector<Ref<StageGuide>>& byStage, int stageIndex) {
  if (stageIndex >= std::ssize(byStage) || !byStage[stageIndex]) return {};
  return byStage[stageIndex]->guide;
}

// A step without a pad, or whose area is no PayZone, counts as affordable.
bool IsAffordable(const Guide& step) {
  const auto* pad = dynamic_cast<const PayZone*>(step.checkArea.Get());
  return !pad || Game().Money() >= pad->MoneyOwed();
}

}  // namespace

void GuideArrow::Declare(Fields& f) { f("model", _model); }

void GuideArrow::Init() {
  // Kills any earlier bob, so that a second Init doesn't leave two endless tweens on one object.
  _tween.Kill();
  _tween = Tween::MoveLocal(Owner(), Tween::Y, kBobHeight, kBobTime)
               .From(Vec4(0))
               .Loops(Tween::kForever, Tween::Loop::Yoyo);
  InActive();
}

void GuideArrow::Active(Vec3 offsetPosition) {
  // A step's offset is added to the resting height: (0, 2, 0) puts the model at (0, 7, 0).
  _model->SetLocalPosition(kModelInitPosition + offsetPosition);
  Owner().SetActive(true);
  _tween.Play();
}

void GuideArrow::InActive() {
  Owner().SetActive(false);
  _tween.Pause();
}

void GuideManager::Declare(Fields& f) {
  f("data", _data);
  f("guideArrow", _guideArrow);
}

void GuideManager::OnCreate() { Singletons::guideManager = Instance(); }

void GuideManager::Init() {
  Game().GuideActiveEvent.Subscribe(this, [this] { Active(); });
  Game().GuideInActiveEvent.Subscribe(this, [this] { InActive(); });
  _guideArrow->Init();
}

int GuideManager::StepCount(int stageIndex) const {
  return static_cast<int>(StepsOf(_data->StageGuide(), stageIndex).size());
}

const Guide* GuideManager::CurrentStep() const {
  const std::span<const Guide> steps = StepsOf(_data->StageGuide(), Game().StageIndex());
  // The index may run past the end: with 3 steps, index 3 gives null.
  return _currentGuideIndex >= 0 && _currentGuideIndex < std::ssize(steps) ? &steps[_currentGuideIndex]
                                                                           : nullptr;
}

// Hiding the arrow leaves `_target` set, so the arrow's own state decides.
Object* GuideManager::Target() const { return _guideArrow->Owner().IsActive() ? _target.Get() : nullptr; }

void GuideManager::Active() {
  const Guide* step = CurrentStep();
  if (!step || !IsAffordable(*step)) return;
  try {
    step->transform ? PointAt(*step) : InActiveArrow();
    for (Object* object : step->createObject) {
      if (object) object->SetActive(true);
    }
    if (!step->createObject.empty() && step->createObject.front())
      Game().CameraMove(*step->createObject.front());
    HideAll(step->disableObject);
  } catch (const std::exception&) {
    _currentGuideIndex = 0;  // A tutorial that cannot go on starts over.
  }
}

void GuideManager::InActive() {
  GameUi().InActiveGuide();
  InActiveArrow();
  ++_currentGuideIndex;
}

void GuideManager::ShowIfAffordable() {
  const Guide* step = CurrentStep();
  // Steps without a check area are left out, or a pickup would raise the event for them too.
  if (step && step->checkArea && IsAffordable(*step)) Game().GuideActiveEvent.Raise();
}

void GuideManager::FinalActive() {
  const std::span<const Guide> steps = StepsOf(_data->StageFinalGuide(), Game().StageIndex());
  if (!steps.empty() && steps.front().transform) PointAt(steps.front());
}

// The step must have a transform, since its position is read below; both callers check that first.
void GuideManager::PointAt(const Guide& step) {
  GameUi().ActiveGuide(step.textID);
  _target = step.transform;
  _guideArrow->Active(step.modelOffsetPosition);
  _guideArrow->GetTransform().SetPosition(_target->Position());
}

void GuideManager::StopArrowUI() { GameUi().ActiveArrow(false); }

void GuideManager::PlayArrowUI() { GameUi().ActiveArrow(true); }

void GuideManager::OnFrame() {
  // The HUD's arrow stands in only while the arrow's model is out of the camera's sight.
  GameUi().ActiveArrow(Target() && !IsTargetVisible(Singletons::followCamera->GetCamera(), ArrowTransform()));
}

bool GuideManager::IsTargetVisible(const Camera& camera, const Object& target) {
  return camera.Sees(target.Position());
}
