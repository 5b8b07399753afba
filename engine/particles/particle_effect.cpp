/*
 * Emits particles on a clock of its own and works out where they are when asked. Advance moves the
 * clock, drops expired particles and compares how many are due since Play with how many were
 * emitted. Emit makes all the random draws for a particle once and stores them as a Birth, from
 * which ParticleAt derives the state at the current time, so nothing is moved frame by frame.
 * Calls that reach the children go through a list gathered on creation and again by SetManual.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/core/time.h"
#include "engine/render/visuals.h"
#include "engine/scene/object.h"

namespace {

// How much of its full size a particle has at `age`: it swells briskly and shrinks ever faster.
float Swell(const Emitter& emitter, float age) {
  // Falls from 1 to 0 during the growing share of life. With grow at 0.15, an age of 0.075 gives
  // 0.5, and so 1 - 0.25 = 75% of full size. A share of 0 skips the phase and avoids dividing by
  // it.
  const float young = emitter.grow > 0 ? Saturate(1 - age / emitter.grow) : 0;
  // The same curve run backwards from the end: with shrink at 0.4 the size is 75% at age 0.8 but
  // 44% at 0.9.
  const float old = emitter.shrink > 0 ? Saturate(1 - (1 - age) / emitter.shrink) : 0;
  return (1 - young * young) * (1 - old * old);
}

// The exact distance covered, so the result does not depend on the frame rate. With drag, the
// velocity decays towards the terminal one, where pull and drag cancel out. From rest, with a pull
// of -10 and a drag of 2, that is -5, and the first second covers about -2.84 instead of the -5
// without drag.
Vec3 Travel(const Emitter& emitter, Vec3 velocity, Vec3 pull, float seconds) {
  if (emitter.drag <= 0) return (velocity + pull * (seconds / 2)) * seconds;
  const Vec3 terminal = pull / emitter.drag;
  return terminal * seconds +
         (velocity - terminal) * ((1 - std::exp(-emitter.drag * seconds)) / emitter.drag);
}

}  // namespace

void ParticleEffect::Play(Reach reach) {
  ForEach(reach, [](ParticleEffect& effect) {
    if (effect._isEmitting || !effect.IsLive()) return;
    effect._isEmitting = true;
    // The start lies ahead of the clock by the delay, and Advance emits nothing until it is
    // reached.
    effect._startTime = effect._now + effect._emitter.delay;
    effect._emitted = 0;
    // Whatever distance the object covered before Play leaves no trail.
    effect._trailEnd = effect.Owner().Position();
  });
}

void ParticleEffect::Stop(Reach reach) {
  ForEach(reach, [](ParticleEffect& effect) { effect._isEmitting = false; });
}

void ParticleEffect::Clear(Reach reach) {
  Stop(reach);
  ForEach(reach, [](ParticleEffect& effect) { effect._particles.clear(); });
}

bool ParticleEffect::IsAlive(Reach reach) const {
  const auto hasLife = [](const ParticleEffect* effect) {
    // A child reference that comes out null counts as lifeless.
    return effect && (effect->_isEmitting || !effect->_particles.empty());
  };
  return hasLife(this) || (reach == Reach::WithChildren && std::ranges::any_of(_children, hasLife));
}

void ParticleEffect::SetManual(bool manual, Reach reach) {
  // Looks again so that children added since creation are switched too.
  FindChildren();
  ForEach(reach, [manual](ParticleEffect& effect) { effect._isManual = manual; });
}

void ParticleEffect::Simulate(float seconds, Reach reach) {
  ForEach(reach, [seconds](ParticleEffect& effect) { effect.Advance(seconds); });
}

float ParticleEffect::FrameDelta() const { return _usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta(); }

ParticleState ParticleEffect::ParticleAt(size_t index) const {
  const Birth& birth = _particles[index];
  // The subtraction is done in double and narrowed afterwards, so a long-running clock does not
  // make the motion coarse.
  const auto seconds = static_cast<float>(_now - birth.time);
  const float age = Saturate(seconds / birth.lifetime);
  // Gravity is multiplied by the scale at birth, so that a small copy of an effect falls in
  // proportion to its size.
  const Vec3 pull = kUp * (-_emitter.gravity * birth.scale);
  return {birth.position + Travel(_emitter, birth.velocity, pull, seconds),
          birth.size * Swell(_emitter, age),
          birth.spin * seconds,
          birth.axis,
          birth.color,
          age};
}

Mat4 ParticleEffect::SpaceToWorld() const { return Space() ? Space()->WorldMatrix() : Mat4(1); }

void ParticleEffect::Declare(Fields& f) {
  f("model", _emitter.model);
  f("colors", _emitter.colors);
  f("glow", _emitter.glow);
  f("delay", _emitter.delay);
  f("burst", _emitter.burst);
  f("rate", _emitter.rate);
  f("seconds", _emitter.seconds);
  f("loops", _emitter.loops);
  f("perDistance", _emitter.perDistance);
  f("maxParticles", _emitter.maxParticles);
  f("area", _emitter.area);
  f("radius", _emitter.radius);
  f("angle", _emitter.angle);
  f("speed", _emitter.speed);
  f("gravity", _emitter.gravity);
  f("drag", _emitter.drag);
  f("lifetime", _emitter.lifetime);
  f("size", _emitter.size);
  f("grow", _emitter.grow);
  f("shrink", _emitter.shrink);
  f("spin", _emitter.spin);
  f("tumbles", _emitter.tumbles);
  f("playsOnEnable", _playsOnEnable);
  f("unscaledTime", _usesUnscaledTime);
  f("local", _isLocal);
  f("space", _space);
}

void ParticleEffect::Validate() const {
  Require(!_emitter.colors.empty(), "colors may not be empty");
  Require(_emitter.lifetime.x > 0 && _emitter.lifetime.y > 0, "lifetime must be above 0");
  Require(_emitter.burst >= 0 && _emitter.rate >= 0 && _emitter.maxParticles > 0, "a count is out of range");
}

void ParticleEffect::OnCreate() {
  FindChildren();
  // The most that burst and rate keep alive together, so the list seldom has to grow: a burst of
  // 10 and a rate of 20 with lifetimes up to 1.5 reserve 41, if maxParticles allows it.
  const auto steady = static_cast<int>(std::ceil(_emitter.rate * _emitter.lifetime.y));
  _particles.reserve(std::min(_emitter.burst + steady + 1, _emitter.maxParticles));
  _random = RandomStream(Visuals::Get().NextEffectSeed());
}

void ParticleEffect::OnEnable() {
  Visuals::Get().effects.Join(*this, _seat);
  // Leaves the children alone, since they have an OnEnable and a playsOnEnable of their own.
  if (_playsOnEnable) Play(Reach::Alone);
}

void ParticleEffect::OnDisable() {
  Visuals::Get().effects.Leave(_seat);
  Clear(Reach::Alone);
}

void ParticleEffect::Advance(float seconds) {
  _now += seconds;
  std::erase_if(_particles, [this](const Birth& birth) { return _now - birth.time >= birth.lifetime; });
  const double elapsed = _now - _startTime;
  if (!_isEmitting || elapsed < 0) return;

  // The flag drops before the last particles are counted, and the flow is capped at `seconds`, so
  // a long frame neither loses nor adds any. With a burst of 5, a rate of 10 and 1 second, a step
  // to 1.3 makes 15 due, not 18. With 0 seconds, the first step past the delay emits the burst and
  // ends.
  _isEmitting = _emitter.loops || elapsed < _emitter.seconds;
  const double flowing = _isEmitting ? elapsed : _emitter.seconds;
  const int64_t due = _emitter.burst + static_cast<int64_t>(flowing * _emitter.rate);
  for (; _emitted < due; ++_emitted) {
    const bool isOfBurst = _emitted < _emitter.burst;
    // Births are dated to when they were due, not to the frame: at a rate of 10 they fall 0.1, 0.2
    // and so on after the start. A rate of 0 never gets to the division, because then nothing
    // beyond the burst is due.
    Emit(_startTime + (isOfBurst ? 0 : static_cast<double>(_emitted - _emitter.burst + 1) / _emitter.rate));
  }
  if (_emitter.perDistance > 0) EmitAlongTrail();
}

// At most one a frame, so that a jump across the map leaves no heap.
void ParticleEffect::EmitAlongTrail() {
  // At 4 per unit, the object has to get 0.25 away from where the last one was left.
  if (glm::distance(Owner().Position(), _trailEnd) * _emitter.perDistance < 1) return;
  _trailEnd = Owner().Position();
  Emit(_now);
}

void ParticleEffect::Emit(double time) {
  // A particle that finds the effect full is dropped for good, as Advance counts it as emitted all
  // the same.
  if (std::ssize(_particles) >= _emitter.maxParticles) return;
  const auto draw = [this](Vec2 range) { return _random.Range(range.x, range.y); };
  const auto drawInCube = [&draw] { return Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})}; };

  // Each heading is a golden angle on from the last, which spreads even a handful evenly.
  constexpr float kGoldenAngle = 137.508f;
  // Wrapping keeps the heading small enough for a float to hold precisely. The limit is even, so
  // the alternating spin below carries on across the wrap.
  _births = (_births + 1) % 1000;
  const float heading = static_cast<float>(_births) * kGoldenAngle + draw({-15, 15});
  const Vec3 start =
      drawInCube() * _emitter.area * 0.5f + TurnAbout(kUp, heading) * kForward * _emitter.radius;
  // Uses the heading of the start position, so that the offset and the direction of flight belong
  // together.
  const Vec3 direction = Euler(draw(_emitter.angle), heading, 0) * kUp;

  const Mat4 toSpace = _isLocal ? Mat4(1) : OwnSpaceToParticleSpace();
  // Measured along the up axis alone, which then stands for the whole scale in size and gravity.
  const float scale = glm::length(Vec3(toSpace[1]));
  // Braced initialisers are evaluated in order, so moving a field that draws changes what a given
  // seed produces.
  _particles.push_back({
      .time = time,
      .lifetime = draw(_emitter.lifetime),
      .position = Vec3(toSpace * Vec4(start, 1)),
      .velocity = Vec3(toSpace * Vec4(direction * draw(_emitter.speed), 0)),
      .size = draw(_emitter.size) * scale,
      .spin = draw(_emitter.spin) * (_births % 2 == 0 ? 1.0f : -1.0f),
      .axis = _emitter.tumbles ? Normalized(drawInCube()) : kForward,
      .color = _emitter.colors[_random.Range(0, static_cast<int>(_emitter.colors.size()))],
      .scale = scale,
  });
}

// Local wins over a given space. Null stands for the world.
const Object* ParticleEffect::Space() const { return _isLocal ? &Owner() : _space.Get(); }

Mat4 ParticleEffect::OwnSpaceToParticleSpace() const {
  if (!_space) return Owner().WorldMatrix();
  const Mat4& space = _space->WorldMatrix();
  // A space squashed flat has no inverse. The zero matrix then gives particles of size 0 instead
  // of invalid numbers.
  return glm::determinant(space) == 0 ? Mat4(0) : glm::inverse(space) * Owner().WorldMatrix();
}

void ParticleEffect::FindChildren() {
  _children.clear();
  for (ParticleEffect* effect : Owner().FindAllBelow<ParticleEffect>()) {
    // Listing itself would make ForEach visit it twice.
    if (effect != this) _children.emplace_back(effect);
  }
}

void ParticleEffect::ForEach(Reach reach, const Callback<void(ParticleEffect&)>& visit) {
  visit(*this);
  if (reach == Reach::Alone) return;
  for (ParticleEffect* child : _children) {
    if (child) visit(*child);
  }
}
