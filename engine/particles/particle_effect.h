#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

// How particles are born and move. A Vec2 is a range, [least, most], drawn from for each particle.
struct Emitter {
  // Opaque, and about one unit across. Without one the particles are only simulated.
  Asset<Model> model;
  std::vector<Color> colors{Color{}};
  float glow = 0.35f;

  // Seconds from Play to the first particle.
  float delay = 0;
  // Born all at once, and then `rate` a second for `seconds`, or until Stop if it loops.
  int burst = 0;
  float rate = 0;
  float seconds = 0;
  bool loops = false;
  // More are born for each unit that the object travels meanwhile.
  float perDistance = 0;
  int maxParticles = 100;

  // They start within this box around the object, and then `radius` further out on the level.
  Vec3 area{};
  float radius = 0;
  // Degrees from the object's +Y: 0 is straight up, 90 level.
  Vec2 angle{0, 180};
  Vec2 speed{};
  float gravity = 0;
  // The share of its speed that a particle loses, per second.
  float drag = 0;

  Vec2 lifetime{1};
  Vec2 size{1};
  // The shares of its life in which it swells from nothing and shrinks to nothing.
  float grow = 0.15f;
  float shrink = 0.4f;
  // Degrees a second, either way. A particle that does not tumble faces the camera and spins in that plane.
  Vec2 spin{};
  bool tumbles = false;
};

// One particle at one moment, in its effect's space.
struct ParticleState {
  Vec3 position;
  float size;
  float angle;  // Degrees about `axis`.
  Vec3 axis;
  Color color;
  float age;  // 0 to 1.
};

// Emits particles while it plays. Its fields are those of Emitter, "playsOnEnable" (true), "unscaledTime",
// and "local" or "space" (an object) for particles that move with that object rather than stay in the world.
// An effect of several kinds of particle has the others on children. It keeps its own source of chance.
class ParticleEffect : public Component {
 public:
  enum class Reach { WithChildren, Alone };

  // Starts emitting from the beginning, unless it is emitting already. Does nothing while it is not live.
  void Play(Reach reach = Reach::WithChildren);
  // Stops emitting; the particles live out their time. Disabling it removes them too.
  void Stop(Reach reach = Reach::WithChildren);
  // Stops emitting and removes the particles.
  void Clear(Reach reach = Reach::WithChildren);

  bool IsPlaying() const { return _isEmitting; }
  // Still emitting, or some particles are left.
  bool IsAlive(Reach reach = Reach::WithChildren) const;

  // Hands it to the caller: the engine then neither advances nor draws it.
  void SetManual(bool manual, Reach reach = Reach::WithChildren);
  bool IsManual() const { return _isManual; }
  void Simulate(float seconds, Reach reach = Reach::WithChildren);
  // This frame's time, scaled or not as its fields say.
  float FrameDelta() const;

  const Emitter& GetEmitter() const { return _emitter; }
  size_t ParticleCount() const { return _particles.size(); }
  // Oldest first.
  ParticleState ParticleAt(size_t index) const;
  // From the particles' space to the world.
  Mat4 SpaceToWorld() const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Only its birth is kept: where it is now follows from that, and is worked out when someone looks.
  struct Birth {
    double time;
    float lifetime;
    Vec3 position;
    Vec3 velocity;
    float size;
    float spin;
    Vec3 axis;
    Color color;
    float scale;
  };

  void Advance(float seconds);
  void EmitAlongTrail();
  void Emit(double time);
  Mat4 OwnSpaceToParticleSpace() const;
  void FindChildren();
  const Object* Space() const;
  void ForEach(Reach reach, const Callback<void(ParticleEffect&)>& visit);

  Emitter _emitter;
  bool _playsOnEnable = true;
  bool _usesUnscaledTime = false;
  bool _isLocal = false;
  Ref<Object> _space;

  std::vector<Ref<ParticleEffect>> _children;
  std::vector<Birth> _particles;
  RandomStream _random;
  double _now = 0;
  double _startTime = 0;
  int64_t _emitted = 0;  // Since Play, by time alone.
  int _births = 0;
  Vec3 _trailEnd{};
  bool _isEmitting = false;
  bool _isManual = false;
  RosterSeat _seat;
};
