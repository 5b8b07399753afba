/*
 * Plays bursts of icons from one shared pool. Play has Plan claim free particles through Search;
 * Burst then flies them out, waits for the longest flight and starts an Absorb for each, which
 * flies it in, parks it and raises the event. The used flag ties this together: Search sets it,
 * parking clears it, and a flight that finds it cleared ends without the event.
 */
#include "foundation/ui/currency_effector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/util/coroutine_util.h"
#include "foundation/util/math_util.h"

namespace Velquin::UI {

using Util::MathUtil::Lerp_Percent_Between_A_and_B;

void CurrencyParticle::Declare(Fields& f) {
  f("rectTransform", _rectTransform);
  f("icon", _icon);
  f("group", _group);
}

void CurrencyParticle::Init() {
  SetAnchoredPosition({100000, 0});
  SetLocalScale(Vec3(1));
  SetAlpha(0);
  _isUsed = false;
}

void CurrencyParticle::SetAnchoredPosition(Vec2 position) {
  if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}

void CurrencyParticle::SetSizeDelta(Vec2 size) {
  if (_rectTransform) _rectTransform->size = size;
}

void CurrencyParticle::SetLocalScale(Vec3 scale) {
  if (_rectTransform) _rectTransform->Owner().SetLocalScale(scale);
}

void CurrencyParticle::SetIconSprite(const Asset<Sprite>& sprite) {
  if (_icon) _icon->sprite = sprite;
}

void CurrencyParticle::SetAlpha(float alpha) {
  if (_group) _group->alpha = alpha;
}

void CurrencyEffector::Leg::Declare(Fields& f) {
  f("minTimeLength", minTimeLength);
  f("maxTimeLength", maxTimeLength);
  f("endScale", endScale);
  f("moveCurve", moveCurve);
  f("scaleCurve", scaleCurve);
  f("centerPoint", centerPoint);
}

void CurrencyEffector::Declare(Fields& f) {
  f("particleCount", _particleCount);
  f("autoGenerate", _autoGenerate);
  f("autoGenerateCount", _autoGenerateCount);
  f("autoGenerateMaxCount", _autoGenerateMaxCount);
  f("particleOrigin", _particleOrigin);
  f("spreadMinDistance", _spread_MinDistance);
  f("spreadMaxDistance", _spread_MaxDistance);
  f("spreadStartScale", _spread_StartScale);
  f("spread", _spread);
  f("absorb", _absorb);
}

// Search and Absorb use both points without a test, and Plan divides by autoGenerateCount.
void CurrencyEffector::Validate() const {
  Require(_spread.centerPoint && _absorb.centerPoint, "spread and absorb each need a centerPoint");
  Require(_autoGenerateCount > 0, "autoGenerateCount must be above 0");
}

void CurrencyEffector::Init() {
  std::erase(_particleList, nullptr);
  // Makes just the shortfall: 2 if 100 are wanted and 98 are left. A pool that is already larger
  // gives a negative count, which makes none.
  GeneratePartial(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::GeneratePartial(int count) {
  while (_particleOrigin && count-- > 0) {
    Object& copy = Scene::Get().Instantiate(_particleOrigin->Owner(), &Owner());
    // Parked before it is switched on, so activation does not show it as the template looks.
    _particleList.emplace_back(copy.Find<CurrencyParticle>())->Init();
    copy.SetActive(true);
  }
}

void CurrencyEffector::HideAllParticle() {
  // Comes first, since a burst still waiting would go on to Absorb, and Fly makes an icon visible
  // before it looks at the used flag.
  StopAllRoutines();
  for (size_t i = 0; i < _particleList.size(); ++i) {
    _particleList[i] ? _particleList[i]->Init()
                     : Log::Warning("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                    Owner().Name(), i);
  }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
  if (_spread.centerPoint) _spread.centerPoint->SetScreenPosition(worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
  if (_absorb.centerPoint) _absorb.centerPoint->SetScreenPosition(worldPosition);
}

void CurrencyEffector::Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count,
                            const OnPlayAbsorb& onPlayAbsorb, const Widget* spreadPoint) {
  if (count <= 0) return;
  // Must precede Plan, which places the icons at this point and works out their targets from it.
  if (spreadPoint) SetSpreadPoint_FromUI({spreadPoint->ScreenPosition(), 0});
  // An inactive effector cannot fly anything, but whoever waits for it must still hear.
  std::vector<SpreadInfo> plan = Owner().IsActiveInScene() ? Plan(count) : std::vector<SpreadInfo>();
  if (plan.empty()) return onPlayAbsorb ? onPlayAbsorb(0, 0) : void();
  for (const SpreadInfo& info : plan) {
    if (!iconSprite) break;
    info.Partial->SetIconSprite(iconSprite);
    info.Partial->SetSizeDelta(iconSize);
  }
  StartRoutine(Burst(std::move(plan), onPlayAbsorb));
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Plan(int count) {
  std::vector<SpreadInfo> plan;
  float angle = 0;
  const int poolSize = static_cast<int>(_particleList.size());
  Search(poolSize, count, angle, plan);

  const int remain = std::min(count - static_cast<int>(plan.size()), _autoGenerateMaxCount);
  if (remain > 0 && _autoGenerate && poolSize < _autoGenerateMaxCount) {
    // Rounds up to whole batches, then caps them by the room left. With the default settings, 20
    // icons lacking in a pool of 100 need (20 + 49) / 50 = 1 batch, so 50 are added; in a pool of
    // 280 just 20 fit under the limit of 300.
    const int batches = (remain + _autoGenerateCount - 1) / _autoGenerateCount;
    GeneratePartial(std::min(batches * _autoGenerateCount, _autoGenerateMaxCount - poolSize));
    // Makes the second search begin at the first new particle. The angle carries over, so the fan
    // goes on instead of starting again.
    _lastUsedPartialIndex = poolSize - 1;
    Search(static_cast<int>(_particleList.size()) - poolSize, count, angle, plan);
  }
  return plan;
}

// The icons fan out anticlockwise, each 18 to 40.5 degrees on from the last.
void CurrencyEffector::Search(int checks, int count, float& angle, std::vector<SpreadInfo>& plan) {
  const Vec2 center = _spread.centerPoint->AnchoredPosition();
  // Busy and null entries use up a check too, so a pool with nothing free ends the loop after one
  // round. An empty pool gets no checks, which keeps the modulo below from dividing by zero.
  while (checks-- > 0 && std::ssize(plan) < count) {
    _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % static_cast<int>(_particleList.size());
    CurrencyParticle* particle = _particleList[_lastUsedPartialIndex];
    if (!particle || particle->IsUsed()) continue;
    angle += _random.Range(kPi / 10, 9 * kPi / 40);
    const float radius = _random.Range(_spread_MinDistance, _spread_MaxDistance);
    const Vec2 target = center + radius * Vec2(std::cos(angle), std::sin(angle));
    const float seconds = Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, radius,
                                                       _spread.minTimeLength, _spread.maxTimeLength);
    // Fly reads its starting point from the particle, so it is placed here. Claiming it at once
    // keeps a later search from taking it.
    particle->SetAnchoredPosition(center);
    particle->Use();
    plan.push_back(
        {particle, target, seconds, glm::distance(target, _absorb.centerPoint->AnchoredPosition())});
  }
}

Routine CurrencyEffector::Burst(std::vector<SpreadInfo> plan, OnPlayAbsorb onPlayAbsorb) {
  for (const SpreadInfo& info : plan)
    StartRoutine(Fly(info.Partial, info.TargetPoint, info.SpraedTimeLength, _spread_StartScale, _spread));
  // The plan has at least one entry, because Play returns early on an empty one; max and min need
  // that.
  const float maxSpreadTime = std::ranges::max(plan, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength;
  co_await Util::CoroutineUtil::WaitForSeconds(maxSpreadTime);

  const float nearest = std::ranges::min(plan, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
  const float farthest = std::ranges::max(plan, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
  const auto timeFor = [&](float distance) {
    return Lerp_Percent_Between_A_and_B(nearest, farthest, distance, _absorb.minTimeLength,
                                        _absorb.maxTimeLength);
  };
  for (const SpreadInfo& info : plan) StartRoutine(Absorb(info.Partial, timeFor(info.AbsorbDist)));
  if (onPlayAbsorb) onPlayAbsorb(timeFor(nearest), timeFor(farthest));
}

Routine CurrencyEffector::Fly(Ref<CurrencyParticle> particle, Vec2 to, float seconds, float startScale,
                              const Leg& leg) {
  if (!particle) co_return;
  const Vec2 from = particle->AnchoredPosition();
  particle->SetLocalScale(Vec3(startScale));
  particle->SetAlpha(1);
  // A length of zero skips the loop, so the divisions by it are not reached.
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    // The particle may have been destroyed or parked during the wait.
    if (!particle || !particle->IsUsed()) co_return;
    elapsed += Time::Delta();
    particle->SetAnchoredPosition(Lerp(from, to, Saturate(leg.moveCurve.Evaluate(elapsed / seconds))));
    particle->SetLocalScale(
        Vec3(Lerp(startScale, leg.endScale, Saturate(leg.scaleCurve.Evaluate(elapsed / seconds)))));
  }
}

Routine CurrencyEffector::Absorb(Ref<CurrencyParticle> particle, float seconds) {
  const Vec2 counter = _absorb.centerPoint->AnchoredPosition();
  co_await Fly(particle, counter, seconds, _spread.endScale, _absorb);
  if (!particle || !particle->IsUsed()) co_return;
  // Freed before the event, so a listener that starts a new burst can use this one.
  particle->Init();
  OnAbsorbParticle.Raise();
}

}  // namespace Velquin::UI
