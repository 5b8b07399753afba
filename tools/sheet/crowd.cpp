/*
 * Fills a scene with a repeatable crowd of guests and piles of goods. Spots are laid out in a grid
 * around the focus and then turned to match the camera, so that rows run straight across the
 * screen. A guest stands on a spot with a pile beside it, cups and notes taking turns. Nothing
 * here is random, so equal counts give an equal scene; SetCrowdMoving is called later, on the tree
 * that will be shown.
 */
#include "tools/sheet/crowd.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/data.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kGuestKinds = 5;
// People stand in rows across the screen, each beside a pile of what the cafe trades in.
constexpr int kAcross = 5;
constexpr Vec2 kSpacing{2.6f, 3.2f};  // Across the screen, and up it.
constexpr int kPileSide = 2;
constexpr Vec3 kBesidePerson{1.1f, 0, 0.2f};
// The camera looks along the diagonal of the floor.
constexpr float kCameraYaw = 45;

Object& SpawnText(const std::string& text, Object& parent) {
  return Scene::Get().Spawn(Document("crowd", text).Root(), &parent);
}

Vec3 OnScreenFloor(Vec3 focus, Vec2 offset) {
  const Quat turn = TurnAbout(kUp, kCameraYaw);
  return focus + turn * Vec3(offset.x, 0, offset.y);
}

// Centres the grid on zero, a last row that is not full still starting at the left. For 12 people
// there are 3 rows: index 0 lands at (-5.2, -3.2) and index 7, in row 1 and column 2, at (0, 0).
Vec2 SpotOf(int index, int count) {
  const int rows = (count + kAcross - 1) / kAcross;
  const int row = index / kAcross;
  const int column = index % kAcross;
  return {(column - (kAcross - 1) / 2.0f) * kSpacing.x, (row - (rows - 1) / 2.0f) * kSpacing.y};
}

// A square pile, layer on layer, of cups or of notes.
void SpawnPile(bool isMoney, int count, Vec3 at, Object& parent) {
  const std::string item =
      isMoney ? R"({ "prefab": "prefabs/items/money" })" : R"({ "prefab": "prefabs/items/item",
                                          "with": { "kind": "Coffee", "model": "coffee" } })";
  const Vec3 step = isMoney ? Vec3(0.5f, 0.19f, 0.95f) : Vec3(0.45f, 0.45f, 0.45f);
  for (int i = 0; i < count; ++i) {
    // Four pieces make a layer, so piece 6 lies in layer 1 at x 0 and z 1.
    const int layer = i / (kPileSide * kPileSide);
    const int x = i % kPileSide;
    const int z = i / kPileSide % kPileSide;
    SpawnText(item, parent).SetLocalPosition(at + Vec3(x, layer, z) * step);
  }
}

}  // namespace

void SpawnCrowd(const Crowd& crowd, Vec3 focus, Object& parent) {
  Object& root = Scene::Get().Create(std::string(kCrowdName), &parent);
  // Items without people still need one spot for their pile, and the divisions below need a count
  // above zero.
  const int spots = std::max(crowd.people, 1);
  for (int i = 0; i < crowd.people; ++i) {
    Object& guest = SpawnText(
        fmt::format(R"({{ "prefab": "prefabs/characters/customer", "with": {{ "number": "{}" }} }})",
                    i % kGuestKinds + 1),
        root);
    guest.SetLocalPosition(OnScreenFloor(focus, SpotOf(i, spots)));
    // Steps of 67 degrees make neighbours face different ways, yet the same ways on each run.
    guest.SetLocalRotation(TurnAbout(kUp, static_cast<float>(i * 67)));
  }
  for (int i = 0; i < spots && crowd.items > 0; ++i) {
    // The first piles take the remainder: 11 items over 4 spots make 3, 3, 3 and 2, so that the
    // total is exact.
    const int count = crowd.items / spots + (i < crowd.items % spots ? 1 : 0);
    const Vec3 at = OnScreenFloor(focus, SpotOf(i, spots)) + TurnAbout(kUp, kCameraYaw) * kBesidePerson;
    SpawnPile(i % 2 == 1, count, at, root);
  }
}

void SetCrowdMoving(Object& root) {
  int index = 0;
  // Parity follows the order in which the animators are found, starting with a runner. The others
  // are set to false rather than left as they were.
  for (Animator* animator : root.FindAllBelow<Animator>()) animator->SetBool("Run", index++ % 2 == 0);
}
