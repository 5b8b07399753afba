/*
 * Keeps a displayed total as a settled amount, _value, plus a list of gains still counting up. A
 * refresh compares the new total with where those will end: a gain becomes a CountUp routine with
 * its own list entry, and a loss changes _value directly. Enabled counters join a static group for
 * their class, so one change event refreshes them together.
 */
#include "foundation/ui/currency_hud_base.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/ui/text.h"
#include "foundation/util/coroutine_util.h"

namespace Velquin::UI {
namespace {
constexpr float kShortestCountUp = 0.25f;
}

void CurrencyHUDBase::Declare(Fields& f) {
  f("useAbsorbFx", UseAbsorbFx);
  f("minFxMaxCountPerObtain", _minFxMaxCountPerObtain);
  f("maxFxMaxCountPerObtain", _maxFxMaxCountPerObtain);
  f("fxCountPerValue", _fxCountPerValue);
  f("fx", _fx);
  f("icon", _icon);
  f("iconAnim", _iconAnim);
  f("valueTMP", _valueTMP);
}

void CurrencyHUDBase::OnCreate() {
  if (_fx) {
    _fx->Init();
    _fx->OnAbsorbParticle.Subscribe(this, [this] { OnAbsorbParticle(); });
  }
  _Awake();
}

void CurrencyHUDBase::OnEnable() {
  AddGetHUDInfo(typeid(*this)).push_back(this);
  _subscription = RegistEvent([this](int total) { RefreshAll_CurrentType(total); });
  // Drops any gains left from before it was disabled and shows the present total at once.
  Refresh(true);
  _OnEnable();
}

void CurrencyHUDBase::OnDisable() {
  _OnDisable();
  std::erase(AddGetHUDInfo(typeid(*this)), this);
  UnregistEvent(_subscription);
}

void CurrencyHUDBase::RefreshAll(std::type_index key, int value, bool force) {
  // A copy, so a counter that is enabled or disabled by a refresh does not upset the loop. Since
  // each enabled counter listens for changes, the frame stamp lets the first call through and
  // stops the rest.
  const std::vector<CurrencyHUDBase*> group = AddGetHUDInfo(key);
  if (!force && std::ranges::count(group, Time::Frame(), &CurrencyHUDBase::_lastRefreshFrame) > 0) return;
  for (auto counter = group.rbegin(); counter != group.rend(); ++counter) {
    (*counter)->_lastRefreshFrame = Time::Frame();
    (*counter)->OnRefresh(value, counter != group.rbegin());
  }
}

void CurrencyHUDBase::SetSpreadPoint_FromUI(Vec3 worldPosition) {
  if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetFxInfo(const Asset<Sprite>& icon, Vec2 size) {
  _fxIcon = icon;
  _fxSize = size;
}

int64_t CurrencyHUDBase::Calc_TargetValue() const {
  int64_t total = _value;
  for (const ObtainInfo& obtain : _obtainInfos) total += obtain.Target;
  return total;
}

int64_t CurrencyHUDBase::Calc_CurrentValue() const {
  auto total = static_cast<double>(_value);
  for (const ObtainInfo& obtain : _obtainInfos) total += obtain.Current;
  return std::llrint(total);
}

void CurrencyHUDBase::PlayIconAnim() {
  if (!_iconAnim) return;
  _bounce = _bounce.Exists() ? _bounce.Restart() : Tween::PunchScale(*_iconAnim, Vec3(0.25f), 0.2f, 1).Kept();
}

// Every counter leaves its group when it is disabled, so the groups are empty between games.
std::vector<CurrencyHUDBase*>& CurrencyHUDBase::AddGetHUDInfo(std::type_index key) {
  static std::map<std::type_index, std::vector<CurrencyHUDBase*>> hudDict;
  return hudDict[key];
}

void CurrencyHUDBase::OnRefresh(int value, bool useSkipAnim) {
  if (useSkipAnim) {
    // Comes before the list is cleared, since each CountUp holds an iterator into it.
    StopAllRoutines();
    if (_fx) _fx->HideAllParticle();
    _obtainInfos.clear();
  }
  // Measured against the end value, so gains under way are not counted twice. With _value 100 and
  // a gain of 50 running, a total of 180 starts a gain of 30; a total of 120 lowers _value to 70,
  // and the running gain ends at 120.
  const int64_t diff = value - Calc_TargetValue();
  if (diff > 0 && !useSkipAnim && Owner().IsActiveInScene()) {
    StartRoutine(CountUp(_obtainInfos.insert(_obtainInfos.end(), {0, diff})));
  } else {
    _value += diff;
    ApplyValue_ForUI();
  }
}

void CurrencyHUDBase::ApplyValue_ForUI() {
  // A loss during a gain can push the sum below zero for a while: _value 10, a gain of 50 just
  // begun and a new total of 20 make -30.
  const int shown = static_cast<int>(std::clamp<int64_t>(Calc_CurrentValue(), 0, INT32_MAX));
  if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
  _ApplyValue_ForUI(shown);
}

void CurrencyHUDBase::OnAbsorbParticle() {
  if (Interval_Anim() < Time::Now() - _lastAnimAt) {
    PlayIconAnim();
    _lastAnimAt = Time::Now();
  }
  if (Interval_Haptic() < Time::Now() - _lastHapticAt) {
    PlayHaptic();
    _lastHapticAt = Time::Now();
  }
  _OnAbsorbParticle();
}

// It counts from the first icon's landing to the last one's.
Routine CurrencyHUDBase::CountUp(Obtain obtain) {
  float length = kShortestCountUp;
  if (UseAbsorbFx && _fx) {
    const bool usesOwnIcon = !_fxIcon && _icon;
    const float wanted = std::nearbyint(_fxCountPerValue * obtain->Target);
    // The lower bound is applied last and must be above 0: Play ignores a count of 0 without
    // calling back, and the wait below would not end. By default a gain of 10 gives 8 icons and
    // one of 1000 gives 30.
    const int count = static_cast<int>(
        std::max<float>(std::min<float>(wanted, _maxFxMaxCountPerObtain), _minFxMaxCountPerObtain));
    const auto landings = std::make_shared<std::optional<Vec2>>();  // The burst may outlive this routine.
    _fx->Play(usesOwnIcon ? _icon->sprite : _fxIcon,
              usesOwnIcon ? PlacementOf(_icon->Owner()).rect.Size() : _fxSize, count,
              [landings](float first, float last) { *landings = Vec2(first, last); });
    co_await WaitUntil([&landings] { return landings->has_value(); });
    length = std::max(length, (*landings)->y - (*landings)->x);
    co_await Util::CoroutineUtil::WaitForSeconds((*landings)->x);
  }
  for (float elapsed = 0; elapsed < length;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    obtain->Current = obtain->Target * Saturate(elapsed / length);
    if (elapsed >= length) {
      // The gain moves from the list into _value within one step, so the shown sum neither dips
      // nor doubles. The loop ends here, so the erased iterator is not used again.
      _value += obtain->Target;
      _obtainInfos.erase(obtain);
    }
    ApplyValue_ForUI();
  }
}

}  // namespace Velquin::UI
