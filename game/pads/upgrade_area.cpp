/*
 * Sells a station its next grade, either for items paid through PayZone or for a video. Paying
 * raises the grade in OnPaid, and the full gauge then calls Upgrade, which shows the new grade and
 * sends the camera there; only its callback asks the next price. In ad mode, standing on the pad
 * fills a second gauge that leads to ShowVideo, and Reward takes the same path through OnPaid and
 * Upgrade. _pricedGrade trails the station's grade in between, which tells a pad that still shows
 * the old price.
 */
#include "game/pads/upgrade_area.h"

#include "engine/ui/image.h"
#include "game/director/analytics_manager.h"
#include "game/director/follow_camera.h"
#include "game/director/game_manager.h"
#include "game/director/sound_manager.h"
#include "game/director/tutorial.h"
#include "game/director/user_options.h"
#include "game/stations/node.h"
#include "game/stations/object_pool_manager.h"
#include "game/ui/rewarded_offer.h"

namespace {

constexpr float kChargeTime = 2;
constexpr int kChargeSteps = 20;
constexpr float kDrainTime = 0.2f;
constexpr float kRewardDrainTime = 0.25f;

template <class Slot>
bool Is(const Node& node) {
  return dynamic_cast<const Slot*>(&node) != nullptr;
}

}  // namespace

UpgradeArea::UpgradeArea() { _paysInChunks = false; }

void UpgradeArea::Declare(Fields& f) {
  PayZone::Declare(f);
  f("node", _node);
  f("costObject", _costObject);
  f("adObject", _adObject);
  f("adSlide", _adSlide);
  f("upgradeIconRenderer", _upgradeIconRenderer);
  f("upgradeIconRenderer2", _upgradeIconRenderer2);
}

void UpgradeArea::Validate() const {
  PayZone::Validate();
  Require(_node && _costObject && _adObject && _adSlide, "needs node, costObject, adObject and adSlide");
}

void UpgradeArea::OnEnable() {
  PayZone::OnEnable();
  SetGauge(*_adSlide, 0);
  SetADArea(false);
  // PriceSetting asks the full price again, so a pad that is merely shown again skips it and keeps
  // what is still owed. It is needed if the grade changed meanwhile or there is no price.
  if (_pricedGrade != Grade() || Price().empty()) PriceSetting();
}

void UpgradeArea::OnDisable() {
  PayZone::OnDisable();
  _charging.Kill();
}

// The price

// A pad that is shown before its station stands asks for the first upgrade.
int UpgradeArea::Grade() const { return std::max(_node->grade, 0); }

std::span<const CostItem> UpgradeArea::Price() const {
  const std::vector<CostData>& prices = _node->Data().cost;
  // Entry n is the price of reaching grade n. With 3 entries, grade 1 asks for entry 2, and grade
  // 2 gets an empty span, which means that nothing is left to buy.
  if (_pricedGrade + 1 >= std::ssize(prices)) return {};
  return prices[_pricedGrade + 1].cost;
}

void UpgradeArea::PriceSetting() {
  // This has to be set first, because Price looks up its entry by _pricedGrade.
  _pricedGrade = Grade();
  AskFullPrice();
  if (Price().empty()) Owner().SetActive(false);
}

void UpgradeArea::SetPrice(const ItemCounts& cost) {
  _pricedGrade = Grade();
  PayZone::SetPrice(cost);
  // A save with nothing owed holds the raised grade, whose price is still to come. It names the kinds of the
  // price before, which need not be those of this one.
  if (cost.Sum() == 0 || Owed().Sum() == 0) PriceSetting();
}

void UpgradeArea::SetSprite(const Asset<Sprite>& sprite1, const Asset<Sprite>& sprite2) {
  if (sprite1 && _upgradeIconRenderer) _upgradeIconRenderer->sprite = sprite1;
  if (sprite2 && _upgradeIconRenderer2) _upgradeIconRenderer2->sprite = sprite2;
}

// OnPaid moves the station's grade past _pricedGrade. Paid off at 1 and 1 the grade is still in
// the air; at 1 and 2 it has been counted.
bool UpgradeArea::IsGradeInTheAir() const { return IsPaidOff() && _pricedGrade == _node->grade; }

// Upgrading

void UpgradeArea::OnPlayerEnter() {
  // Nothing is owed between the payment and the next price, so stepping on the pad then starts
  // neither a payment nor a charge.
  if (Owed().Sum() == 0 || _node->grade == Node::kNotBuilt) return;
  _isADArea ? Charge() : PayZone::OnPlayerEnter();
}

void UpgradeArea::OnPlayerExit() {
  PayZone::OnPlayerExit();
  _charging.Kill();
  // An unfinished charge drains away, while one that has led to a video leaves the gauge as it is.
  if (_isADArea && !_adCharge) _charging = Tween::Scale(*_adSlide, Tween::Y, 0, kDrainTime);
}

void UpgradeArea::OnPaid() { ++_node->grade; }

void UpgradeArea::Upgrade() {
  Singletons::soundManager->PlayFX(SoundId::BuildComplete);
  _node->ShowGrade(_node->grade);
  PlayUpgradeEffect();
  // The next price waits for the camera's callback, so the pad does not offer another grade while
  // this one is being shown.
  Singletons::followCamera->Show(_node->Owner().Position(), [this] { OfferNextGrade(); });
}

void UpgradeArea::PlayUpgradeEffect() const {
  const Object* staff = _node->WorkerObject();
  const Object& station = *_node->createObject;
  // The effect plays on the worker if the station has one, else a quarter unit in front of the
  // station and at twice the size.
  const Vec3 position = staff ? staff->Position() : station.Position() + station.Forward() * 0.25f;
  Pools().PopFromPool(ParticleType::UpgradeEffect, position).SetLocalScale(Vec3(staff ? 1 : 2));
}

void UpgradeArea::OfferNextGrade() {
  const bool isCounter = Is<CounterNode>(*_node);
  if (isCounter && Tutorial::Complete(TutorialStep::HireCashier)) Singletons::analyticsManager->HireCounter();
  PriceSetting();

  const auto& icons = _node->Data().UpgradeSprite();
  if ((isCounter || Is<DriveCarCounterNode>(*_node)) && Grade() < std::ssize(icons)) {
    SetSprite(icons[Grade()].upgrade0, icons[Grade()].upgrade1);
  }
}

// For a video

void UpgradeArea::SetADArea(bool isOn) {
  _isADArea = isOn;
  _adObject->SetActive(isOn);
  _adSlide->SetActive(isOn);
  _costObject->SetActive(!isOn);
  _slide->SetActive(!isOn);
}

Routine UpgradeArea::OfferVideo(float seconds) {
  SetADArea(true);
  co_await Seconds(seconds);
  co_await WaitWhile([this] { return EnterPlayer(); });
  SetADArea(false);
}

void UpgradeArea::ChangeADArea() { StartRoutine("ChangeADAreaCoroutine", ChangeADAreaCoroutine()); }

Routine UpgradeArea::ChangeADAreaCoroutine() {
  // Waits for the barista to leave first, so the pad does not switch to ad mode under a payment.
  co_await WaitWhile([this] { return EnterPlayer(); });
  co_await OfferVideo(Game().adBoostUIRemainTimer);
}

// Twenty eased steps of a twentieth fill the gauge. The first starts from wherever the gauge stands, which is
// full after a video that paid nothing.
void UpgradeArea::Charge() {
  constexpr float kStepTime = kChargeTime / kChargeSteps;
  const Tween steps = Tween::Sequence(*_adSlide);
  for (int step = 1; step <= kChargeSteps; ++step)
    steps.Append(Tween::Scale(*_adSlide, Tween::Y, kGaugeHeight * step / kChargeSteps, kStepTime));
  // Kept in _charging so that leaving or hiding the pad can kill it before it reaches ShowVideo.
  _charging = steps.OnComplete([this] { ShowVideo(); });
}

void UpgradeArea::ShowVideo() {
  if (Game().StageChangeWait()) return;
  _adCharge = true;
  // The pad may be gone or upgraded by the time the video ends, so the callback holds a Ref and
  // the grade at the start, and checks both.
  OfferForVideo(AdsHelper::EPlacement::best_upgrade, [pad = Ref(this), grade = _node->grade] {
    // One video buys the one grade that it was started for.
    if (pad && pad->IsLive() && pad->_node->grade == grade && !pad->IsPaidOff()) pad->Reward();
  });
}

void UpgradeArea::Reward() {
  Singletons::soundManager->PlayFX(SoundId::BuildComplete);
  Pools().PopFromPool(ParticleType::BuildEffect, thisTransform().Position());
  HapticTap();
  Relax();
  // Ad mode ends here for the logic, though its objects stay visible until the gauge has drained.
  _isADArea = _adCharge = false;
  Tween::KillAll(*_adSlide);
  Tween::Scale(*_adSlide, Tween::Y, 0, kRewardDrainTime).OnComplete([this] { SetADArea(false); });

  // A reload would take what was left of the old price for the next one.
  ForgetPrice();
  // The grade must rise before the save, which then holds it even if the effects that follow are
  // cut short.
  OnPaid();
  Game().SaveInstanceData();
  Upgrade();
}
