/*
 * Checks that a singleton lookup skips an inactive service, keeps one it has found even when that
 * is switched off, and finds another once it is destroyed.
 */
#include "game/director/singleton.h"

#include "game/director/singletons.h"
#include "tests/support/engine_test.h"

namespace {

struct Service : Singleton<Service> {};
using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsOnlyAnActiveServiceAndAgainOnceThatIsDestroyed) {
  Object& first = Scene::Get().Create("First");
  first.SetActive(false);
  Service* service = &first.Add<Service>();
  EXPECT_EQ(Service::Instance(), nullptr);

  first.SetActive(true);
  Ref<Service> slot;
  Singletons::FillIfEmpty(slot);
  Service* second = &Scene::Get().Create("Second").Add<Service>();
  first.SetActive(false);
  EXPECT_EQ(Service::Instance(), service);

  first.Destroy();
  Step();
  // The slot counts as empty again because its service was destroyed.
  Singletons::FillIfEmpty(slot);
  EXPECT_EQ(slot.Get(), second);
}

}  // namespace
