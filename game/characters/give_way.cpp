#include "game/characters/give_way.h"

#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

namespace {

// Within these of it, across and along the line, a passer makes it step aside.
constexpr float kReachAcross = 1.3f;
constexpr float kReachAlong = 1.7f;
// Over this much of the reach across, the step grows from nothing to all of it.
constexpr float kEasing = 0.4f;
// Half the slack between two in line 1.2 apart, so that stepping aside opens a gap and closes none.
constexpr float kFullStep = 0.5f;
// Units a second.
constexpr float kStepSpeed = 2.5f;

}  // namespace

Vec3 GiveWay::Step(Vec3 at, Vec3 along, float delta, bool isAtHead) {
  const Vec3 line = Normalized(Flat(along));
  float wanted = 0;
  Navigation::Get().ForEachAgent([&](const NavAgent& agent) {
    const Vec3 fromPasser = Flat(at - agent.Owner().Position());
    const float ahead = glm::dot(fromPasser, line);
    const float across = glm::length(fromPasser - line * ahead);
    if (std::abs(ahead) >= kReachAlong || across >= kReachAcross) return;
    const float nearness = (1 - std::abs(ahead) / kReachAlong) * Saturate((kReachAcross - across) / kEasing);
    wanted += std::copysign(kFullStep * nearness, ahead);
  });
  const float forward = glm::clamp(wanted, -kFullStep, isAtHead ? 0 : kFullStep);
  _offset = MoveTowards(_offset, line * forward, kStepSpeed * delta);
  return _offset;
}
