#pragma once

#include <map>
#include <string_view>

#include "foundation/tween/poses.h"

namespace Velquin::Util::SimpleTF {

// Moves, turns and scales any object between named poses along named curves. A pose gives its world position
// and rotation and its local scale. Changes to one target do not stop each other.
//
// A call that fails logs why, runs its callback at once and returns an empty handle.
class SimpleTransformer2 : public Component {
 public:
  enum EOption : int { Position = 1, Rotation = 2, Scale = 4 };
  enum class EUpdateOption { Frame, FixedStep };
  using Key = std::string_view;

  void Declare(Fields& f) override;
  void OnStart() override { InitSet(); }

  // Builds the look-ups, once. Of two entries with one key, the later answers.
  void InitSet();

  // Null or zero when there is none.
  Object* GetTransform(Key key);
  Vec3 GetPosition(Key key);
  Vec3 GetRotation(Key key);
  Vec3 GetScale(Key key);
  const Curve* GetCurve(Key key);

  // `option` is any combination of EOption.
  void ChangeImmediate(Object* target, int option, Key endKey);
  // These follow an end pose that moves. Unclamped, a curve beyond 0 to 1 overshoots.
  RoutineHandle Change(Object* target, int option, float duration, Key endKey, Key curveKey,
                       const Action& doneCallback = {}, bool isClamped = true);
  RoutineHandle Change(Object* target, int option, float duration, Key beginKey, Key endKey, Key curveKey,
                       const Action& doneCallback = {}, bool isClamped = true);

  RoutineHandle ChangePositionBezier(Object* target, EUpdateOption updateOption, float duration,
                                     Key middleKey, Key endKey, Key curveKey,
                                     const Action& doneCallback = {});
  // Each range is the size of a box in which its point is scattered.
  RoutineHandle ChangeRangePositionBezier(Object* target, EUpdateOption updateOption, float duration,
                                          Key middleKey, Vec3 middleRange, Key endKey, Vec3 endRange,
                                          Key curveKey, const Action& doneCallback = {});

  // `shakingCount` level hops in `duration`, and one more back to where it began. `rangeRatio` is above 0.
  void Shake(Object* target, float duration, int shakingCount, float maxRange, float rangeRatio = 0.75f,
             bool toSmall = true);

  static float CalcShakeToLargeRange(float range, float ratio, int count);
  static Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta);

 private:
  // A key that an operation needs, and what its messages call it.
  struct Need {
    std::string_view role;
    Key key;
  };

  bool Check(std::string_view operation, const Object* target, std::initializer_list<Need> poses,
             Key curveKey);
  RoutineHandle StartChange(Object* target, int option, float duration, std::initializer_list<Need> poses,
                            Key curveKey, const Action& doneCallback, bool isClamped);

  std::vector<Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;
  bool _initedSet = false;
  std::map<std::string, Ref<SimpleTransformInfo>, std::less<>> _infoSet;
  std::map<std::string, Curve, std::less<>> _curveSet;
};

}  // namespace Velquin::Util::SimpleTF
