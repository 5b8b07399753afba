/*
 * Follows coins from a change in the purse to the number shown on a counter. The purse raises an
 * event, the counter subscribed to it asks its effector for a burst, and the shown value climbs as
 * particles land. Some tests drive the effector directly and others go through the purse. The
 * timings are in simulated seconds, so the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundation/stock_components.h"
#include "foundation/ui/currency_effector.h"
#include "foundation/ui/currency_hud_base.h"
#include "tests/support/engine_test.h"

using namespace Velquin::UI;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

namespace {

struct Purse : Facility<Purse> {
  Purse() = default;
  // The total is stored while the argument is evaluated, so a listener that reads it back already
  // sees the new value.
  void Set(int value) { changed.Raise(total = value); }

  int total = 50;
  Event<int> changed;
};

}  // namespace

class CoinCounter : public CurrencyHUDBase {
 public:
  // Starting at -1 tells a counter that has not shown anything yet from one that shows 0.
  int shown = -1, landings = 0, taps = 0;

 private:
  void _Start() override {}
  void _OnDestroy() override {}
  void _OnAbsorbParticle() override { ++landings; }
  void _ApplyValue_ForUI(int value) override { shown = value; }
  void PlayHaptic() override { ++taps; }
  Subscription RegistEvent(const Callback<void(int)>& onChange) override {
    return Purse::Get().changed.Subscribe(onChange);
  }
  void UnregistEvent(Subscription subscription) override { Purse::Get().changed.Unsubscribe(subscription); }
  int GetCurrencyValue_FromUserData() const override { return Purse::Get().total; }
};

namespace {

// "Coin" is inactive because it is the template that particles are copied from. Bursts spread
// around "From" and are drawn in to "To", at {200, 500}.
constexpr std::string_view kEffect = R"({"name": "Fx", "Canvas": {},
      "CurrencyEffector": {"particleOrigin": "Coin", "spread": {"centerPoint": "From"}, "absorb": {"centerPoint": "To"}},
      "children": [{"name": "From", "Widget": {}}, {"name": "To", "position": [200, 500], "Widget": {}},
        {"name": "Coin", "active": false, "Widget": {"size": 40}, "Image": {}, "CanvasGroup": {},
         "CurrencyParticle": {"rectTransform": ".", "icon": ".", "group": "."}}]})";

class CurrencyTest : public EngineTest {
 protected:
  CurrencyTest() {
    // Types must be registered before the spawn, which looks them up by name.
    RegisterStockComponents(Scene::Get());
    Scene::Get().Register<CoinCounter>();
    fx = Spawn(kEffect).Find<CurrencyEffector>();
    fx->Init();
    fx->OnAbsorbParticle.Subscribe([this] { ++landings; });
    Step();
  }
  // Members are destroyed after this body, so clearing the scene here lets counters unsubscribe
  // while the purse still exists.
  ~CurrencyTest() override { Scene::Get().Clear(); }

  void Play(int count) {
    fx->Play(count, [this](float least, float most) { answers.emplace_back(least, most); });
  }
  std::vector<CurrencyParticle*> Flying() const {
    auto particles = fx->Owner().FindAllBelow<CurrencyParticle>();
    // The pool keeps its idle particles under the effector too, so those not in use are dropped.
    std::erase_if(particles, [](const CurrencyParticle* particle) { return !particle->IsUsed(); });
    return particles;
  }
  // The argument is pasted in as raw JSON: the quoted name links the child effector, while null
  // makes a counter without one. `fx` then points at the new child, so that Flying() looks there.
  CoinCounter& AddCounter(std::string_view effect = R"("Fx")") {
    const Object& counter = Spawn(
        fmt::format(R"({{"Text": {{}}, "CoinCounter": {{"valueTMP": ".", "fx": {}}}, "children": [{}]}})",
                    effect, kEffect));
    fx = counter.FindBelow<CurrencyEffector>();
    return *counter.Find<CoinCounter>();
  }

  Purse purse;
  CurrencyEffector* fx;
  int landings = 0;
  std::vector<std::pair<float, float>> answers;
};

TEST_F(CurrencyTest, ABurstSpreadsThenLandsInTheCounterAndIsParked) {
  Play(12);
  const auto particles = Flying();
  ASSERT_EQ(particles.size(), 12);
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }, 0.5f));
  // The answer comes when the spread is over and gives the shortest and longest time until
  // landing. That is why nothing has landed 0.26 seconds later, some still fly at 0.66 and all are
  // in by 0.86.
  EXPECT_THAT(answers, ElementsAre(Pair(FloatEq(0.3f), FloatEq(0.7f))));
  for (const CurrencyParticle* particle : particles) {
    // Each coin stops between 29 and 131 units from the centre.
    EXPECT_NEAR(glm::length(particle->AnchoredPosition()), 80, 51);
    EXPECT_EQ(particle->Alpha(), 1);
  }
  StepFor(0.26f);
  EXPECT_EQ(landings, 0);
  StepFor(0.4f);
  EXPECT_LT(glm::distance(Flying().at(0)->AnchoredPosition(), Vec2(200, 500)), 150);
  StepFor(0.2f);
  EXPECT_EQ(landings, 12);
  // A landed particle is parked far outside the view and made transparent.
  EXPECT_EQ(particles[0]->AnchoredPosition(), Vec2(100000, 0));
  EXPECT_EQ(particles[0]->Alpha(), 0);
}

TEST_F(CurrencyTest, ThePoolGrowsInBatchesToItsCapAndHidingEndsEverything) {
  // The pool starts with 100 particles, so the remainder are the effector's other children.
  const int others = fx->Owner().ChildCount() - 100;
  Play(0);
  // One more than the pool holds makes it grow by a batch of 50, to 150.
  Play(101);
  EXPECT_EQ(fx->Owner().ChildCount() - others, 150);
  EXPECT_EQ(Flying().size(), 101);
  Play(400);
  // 101 are out already, so this burst gets the 199 that are left below the cap of 300.
  EXPECT_EQ(Flying().size(), 300);
  EXPECT_TRUE(answers.empty());
  Play(1);
  // With no particle free, the burst answers at once with zero times, so a caller does not wait
  // for landings that will not come.
  EXPECT_THAT(answers, ElementsAre(Pair(0, 0)));

  // Hiding must report the gap and carry on with the particles after it. The two unfinished bursts
  // never answer, so the count of answers stays at 1.
  Flying()[5]->Owner().Destroy();
  StepFor(0.1f);
  fx->HideAllParticle();
  StepFor(2);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(answers.size(), 1);
  EXPECT_EQ(landings, 0);
  EXPECT_THAT(logged,
              testing::Contains("[CurrencyEffector - HideAllParticle] Fx's ParticleList[5] is null !"));
}

TEST_F(CurrencyTest, AGainIsCountedFromTheFirstLandingAndALossAtOnce) {
  CoinCounter& counter = AddCounter();
  purse.Set(150);
  EXPECT_EQ(Flying().size(), 30);
  StepFor(0.45f);
  // The gain waits for the first landing, so the old total is still on show.
  EXPECT_EQ(counter.shown, 50);
  ASSERT_TRUE(StepUntil([&] { return counter.shown > 90; }, 1));
  const int before = counter.shown;
  purse.Set(120);
  // The loss of 30 comes off whatever is shown at that moment, while the rest of the gain goes on
  // counting up to 120.
  EXPECT_EQ(counter.shown, before - 30);
  StepFor(1);
  EXPECT_EQ(counter.Owner().Find<Text>()->GetText(), "120");
  EXPECT_EQ(counter.landings, 30);
  // Haptics are rationed: 30 landings give at most five taps.
  EXPECT_THAT(counter.taps, testing::AllOf(testing::Ge(2), testing::Le(5)));
  purse.Set(-5);
  // The display stops at zero, although the target keeps its sign.
  EXPECT_EQ(counter.shown, 0);
  EXPECT_EQ(counter.Calc_TargetValue(), -5);
}

TEST_F(CurrencyTest, OnlyTheLatestCounterPlaysAndOnlyTheFirstChangeOfAFrame) {
  CoinCounter &first = AddCounter("null"), &latest = AddCounter("null");
  purse.Set(60);
  purse.Set(70);
  // The counter that is not the latest shows the change at once. Neither takes in the 70, since it
  // comes in the same frame as the 60.
  EXPECT_EQ(first.shown, 60);
  EXPECT_EQ(latest.shown, 50);
  StepFor(0.3f);
  EXPECT_EQ(latest.shown, 60);
}

TEST_F(CurrencyTest, ACounterThatGoesInTheMiddleOfAShowDoesNoHarmAndComesBackUpToDate) {
  CoinCounter& counter = AddCounter();
  purse.Set(60);
  counter.Owner().SetActive(false);
  StepFor(0.6f);
  purse.Set(80);
  counter.Owner().SetActive(true);
  // The change to 80 was made while the counter was off. Waking it reads the total afresh, with no
  // burst.
  EXPECT_EQ(counter.shown, 80);
  EXPECT_TRUE(Flying().empty());
}

}  // namespace
