#pragma once

#include <list>
#include <typeindex>

#include "foundation/ui/currency_effector.h"

class Text;

namespace Velquin::UI {

// Base of a counter that follows a total kept elsewhere. A gain flies in as icons and then counts up; a loss
// shows at once. The enabled counters of one class are refreshed together, and only the newest plays the
// show.
class CurrencyHUDBase : public Component {
 public:
  using ChangeHandler = Callback<void(int total)>;

  void Declare(Fields& f) override;
  void Validate() const override {
    Require(_minFxMaxCountPerObtain > 0, "minFxMaxCountPerObtain must be above 0");
  }
  void OnCreate() override;
  void OnStart() override { _Start(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _OnDestroy(); }

  void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
  void Refresh(int value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }
  // Unless forced, only once a frame.
  static void RefreshAll(std::type_index key, int value, bool force);
  void RefreshAll_CurrentType(int value) { RefreshAll(typeid(*this), value, false); }

  void SetSpreadPoint_FromUI(Vec3 worldPosition);
  // How the flying icons look, in place of the counter's own.
  void SetFxInfo(const Asset<Sprite>& icon, Vec2 size);
  void ClearFxInfo() { SetFxInfo(nullptr, {}); }

  // Where it will end, and where it is now.
  int64_t Calc_TargetValue() const;
  int64_t Calc_CurrentValue() const;

  bool UseAbsorbFx = true;

 protected:
  // The shortest gaps between bounces and between taps, in seconds.
  virtual float Interval_Anim() const { return 0.1f; }
  virtual float Interval_Haptic() const { return 0.1f; }
  virtual void PlayIconAnim();
  virtual void PlayHaptic() = 0;
  virtual Subscription RegistEvent(const ChangeHandler& callback) = 0;
  virtual void UnregistEvent(Subscription subscription) = 0;
  virtual int GetCurrencyValue_FromUserData() const = 0;
  virtual std::string ValueToString(int value) const { return std::to_string(value); }

  // NOLINTBEGIN(bugprone-reserved-identifier)
  virtual void _Awake() {}
  virtual void _Start() = 0;
  virtual void _OnEnable() {}
  virtual void _OnDisable() {}
  virtual void _OnDestroy() = 0;
  virtual void _OnAbsorbParticle() = 0;
  virtual void _ApplyValue_ForUI(int value) = 0;
  // NOLINTEND(bugprone-reserved-identifier)

 private:
  struct ObtainInfo {
    float Current;
    int64_t Target;
  };
  using Obtain = std::list<ObtainInfo>::iterator;

  static std::vector<CurrencyHUDBase*>& AddGetHUDInfo(std::type_index key);
  void OnRefresh(int value, bool useSkipAnim);
  void ApplyValue_ForUI();
  void OnAbsorbParticle();
  Routine CountUp(Obtain obtain);

  int _minFxMaxCountPerObtain = 1;
  int _maxFxMaxCountPerObtain = 30;
  float _fxCountPerValue = 0.8f;
  Ref<CurrencyEffector> _fx;
  Ref<Image> _icon;
  // What bounces.
  Ref<Object> _iconAnim;
  Ref<Text> _valueTMP;

  int64_t _value = 0;
  std::list<ObtainInfo> _obtainInfos;
  Asset<Sprite> _fxIcon;
  Vec2 _fxSize{};
  Tween _bounce;
  double _lastAnimAt = 0;
  double _lastHapticAt = 0;
  int64_t _lastRefreshFrame = -1;
  Subscription _subscription{};
};

}  // namespace Velquin::UI
