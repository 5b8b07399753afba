#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/slot_pool.h"
#include "engine/tween/ease.h"

class Entity;
class Object;

// A value on its way to another. This is a handle: the tween plays from the next tween step whether or not
// the handle is kept, and a handle to one that is gone does nothing.
//
//   Tween::Scale(door, Vec3(1), 0.3f).Eased(Ease::BackOut).After(0.1f).OnComplete([this] { Open(); });
//
// It reads its start value when its delay is over, and ends exactly on its end value. Several may run on one
// target; they outlive its deactivation, but not its destruction.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };
  enum Axis { X, Y, Z };

  // How to read and write what is tweened: up to four numbers of the target. `detail` is passed through.
  struct Property {
    Vec4 (*get)(const Entity& target, int detail) = nullptr;
    void (*set)(Entity& target, int detail, Vec4 value) = nullptr;
    int detail = 0;
  };

  // A float member of a component of class `T`.
  template <auto member, class T>
  static Property Field() {
    return {[](const Entity& target, int) { return Vec4(static_cast<const T&>(target).*member); },
            [](Entity& target, int, Vec4 value) { static_cast<T&>(target).*member = value.x; }};
  }

  static Tween Move(Object& target, Vec3 to, float seconds);
  static Tween Move(Object& target, Axis axis, float to, float seconds);
  static Tween MoveLocal(Object& target, Vec3 to, float seconds);
  static Tween MoveLocal(Object& target, Axis axis, float to, float seconds);
  // To these Euler angles, by the shortest way.
  static Tween Rotate(Object& target, Vec3 to, float seconds);
  static Tween RotateLocal(Object& target, Vec3 to, float seconds);
  // By these Euler angles from the local rotation it starts with, whole turns included.
  static Tween Spin(Object& target, Vec3 by, float seconds);
  static Tween Scale(Object& target, Vec3 to, float seconds);
  static Tween Scale(Object& target, Axis axis, float to, float seconds);
  static Tween PunchScale(Object& target, Vec3 by, float seconds, int vibration = 10, float elasticity = 1);
  // A bare number, which is handed to `apply` at every step.
  static Tween Number(Entity& target, float from, float to, float seconds,
                      const Callback<void(float)>& apply);
  // Any other property.
  static Tween Of(Entity& target, Property property, Vec4 to, float seconds);
  // An empty timeline, to be filled with Append, Insert and AppendInterval.
  static Tween Sequence(Entity& target);

  // Without completing them.
  static void KillAll(const Entity& target);
  // Whether one of the target's tweens is playing or waiting out its delay.
  static bool IsTweening(const Entity& target);

  Tween() = default;

  // Settings, for a tween that has not yet taken a step

  // QuadOut unless named.
  Tween Eased(Ease ease) const;
  Tween After(float delay) const;
  Tween From(Vec4 value) const;
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  // The end value becomes an offset about which it swings back to the start, `vibration` times a second.
  // `elasticity`, 0 to 1, is how far it swings to the other side.
  Tween AsPunch(int vibration, float elasticity) const;
  Tween Unscaled() const;
  // It stays when it is complete, paused, so that it can be restarted.
  Tween Kept() const;
  Tween OnUpdate(const Action& action) const;
  Tween OnComplete(const Action& action) const;

  // For a sequence. It takes the part over, and plays it once (with its loops, which must be finite).
  Tween Append(Tween part) const { return Insert(Length(), part); }
  Tween Insert(float at, Tween part) const;
  Tween AppendInterval(float seconds) const;

  // Control

  Tween Play() const;
  Tween Pause() const;
  // From the start value it first had, delay included.
  Tween Restart() const;
  void Kill() const;

  bool Exists() const;
  bool IsPlaying() const;

 private:
  friend class Tweens;
  explicit Tween(SlotId id) : _id(id) {}

  float Length() const;
  Tween Edit(auto change) const;

  SlotId _id;
};
