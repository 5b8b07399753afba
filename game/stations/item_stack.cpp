/*
 * Keeps a list of standing items and a list of inbound ones in step with the objects in the scene.
 * A caught item is listed as inbound, flies, and on landing moves to the standing list through
 * Add, which parents and places it. In a column the aim counts the heights of both lists, so
 * several items can fly at once to different places. Items may go back to the pool without the
 * stack being told, so Lay and Bend drop those first.
 */
#include "game/stations/item_stack.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/util/yielders.h"
#include "game/stations/object_pool_manager.h"

namespace {

constexpr size_t kUsualSize = 50;
constexpr float kLayInterval = 0.1f;
constexpr float kSlideTime = 0.5f;
// The share of the way back to the thrower at which a sliding item comes down.
constexpr float kPullBack = 0.1f;

// Cell offsets around the middle: three cells give -1, 0 and 1, two give -0.5 and 0.5.
float Centred(int cell, int cells) { return static_cast<float>(cell) - static_cast<float>(cells - 1) * 0.5f; }

}  // namespace

ItemStack::ItemStack() {
  _items.reserve(kUsualSize);
  _inbound.reserve(kUsualSize);
}

ItemType ItemStack::BottomType() const { return IsEmpty() ? ItemType::Total : _items.front()->itemType; }

ItemType ItemStack::TopType() const { return IsEmpty() ? ItemType::Total : _items.back()->itemType; }

bool ItemStack::Accepts(ItemType type) const {
  // Only the first item is compared. The inbound list decides while nothing stands here, and any
  // kind will do when both are empty.
  const auto& first = IsEmpty() ? _inbound : _items;
  return first.empty() || first.front()->itemType == type;
}

void ItemStack::Add(Item& item) {
  // Measured before the item joins the list, or it would stand on its own height.
  const float below = ColumnHeight(_items);
  _items.emplace_back(&item);
  // A later Lay parents and places it once it has landed.
  if (item.IsFlying()) return;
  Adopt(item);
  item.Owner().SetLocalPosition(PlaceOf(item, Count() - 1, below));
}

void ItemStack::Fill(ItemType type, int count) {
  for (int i = 0; i < count; ++i) Add(Pools().PopFromPool(type));
}

Item& ItemStack::TakeTop() {
  Item& top = *_items.back();
  _items.pop_back();
  return top;
}

Item* ItemStack::TakeTopmost(ItemType type) {
  const auto isWanted = [type](const Ref<Item>& item) { return item->itemType == type; };
  const auto found = std::find_if(_items.rbegin(), _items.rend(), isWanted);
  if (found == _items.rend()) return nullptr;
  Item* item = *found;
  // The base of the next reverse iterator points at the found item itself.
  _items.erase(std::next(found).base());
  Lay();
  return item;
}

void ItemStack::Clear() {
  _items.clear();
  _inbound.clear();
}

void ItemStack::ReturnAllToPool() {
  for (const auto* list : {&_items, &_inbound}) {
    for (Item* item : *list) {
      if (item) item->ReturnToPool();
    }
  }
  Clear();
}

void ItemStack::Catch(Item& item, Landing landing) {
  // The callback holds this stack and the item, so the stack must not move or go away during the
  // flight.
  item.FlyTo(Expect(item, landing), [this, &item, landing] { Land(item, landing); });
}

Vec3 ItemStack::TopPoint(ItemType type) const {
  return anchor->ToWorld(Offset(type)) + kUp * (ColumnHeight(_items) + ColumnHeight(_inbound));
}

Vec3 ItemStack::Expect(Item& item, Landing landing) {
  const Vec3 top = TopPoint(item.itemType);
  const bool fallsShort = landing == Landing::Slide && CountWithInbound() > 0;
  // Joins after the aim is taken, or its own height would raise its target.
  _inbound.emplace_back(&item);
  // From 5 units away on the level, it comes down 0.5 short.
  return fallsShort ? top + Flat(item.Owner().Position() - top) * kPullBack : top;
}

void ItemStack::Land(Item& item, Landing landing) {
  // Leaves the inbound list first, so that the item is not counted in both.
  std::erase(_inbound, &item);
  const Vec3 touchdown = anchor->ToLocal(item.Owner().Position());
  Add(item);
  if (landing == Landing::Square) return;

  Object& object = item.Owner();
  const Vec3 place = object.LocalPosition();
  // Add has snapped it to its place; it goes back to where it touched down, keeping the new
  // height, and slides from there.
  object.SetLocalPosition({touchdown.x, place.y, touchdown.z});
  Tween::MoveLocal(object, Tween::X, place.x, kSlideTime);
  Tween::MoveLocal(object, Tween::Z, place.z, kSlideTime);
}

void ItemStack::Lay() {
  DropReturned();
  const Quat rotation = TurnAbout(kUp, yaw);
  float height = 0;
  for (int i = 0; i < Count(); ++i) {
    const Item& item = *_items[i];
    const Vec3 place = PlaceOf(item, i, std::exchange(height, height + item.itemSizeY));
    if (item.IsFlying()) continue;
    Object& object = item.Owner();
    if (object.Parent() != anchor) Adopt(*_items[i]);
    const Vec3 now = object.LocalPosition();
    // A running tween is taken for a slide, which still owns x and z.
    object.SetLocalPosition(Tween::IsTweening(object) ? Vec3(now.x, place.y, now.z) : place);
    object.SetLocalRotation(rotation);
  }
}

void ItemStack::Bend(float degreesPerItem) {
  DropReturned();
  const Quat step = TurnAbout(kRight, degreesPerItem);
  Vec3 position = Offset(BottomType());
  Quat rotation = kNoRotation;
  for (Item* item : _items) {
    Tween::KillAll(item->Owner());
    item->Owner().SetLocalPosition(position);
    item->Owner().SetLocalRotation(rotation);
    // Each item rises from the one below along that one's tilt. At 5 degrees an item, the third
    // leans 10.
    position += rotation * (kUp * item->itemSizeY);
    rotation *= step;
  }
}

Routine ItemStack::KeepLaid() {
  for (;;) {
    co_await Yielders::WaitForSeconds(kLayInterval);
    Lay();
  }
}

Vec3 ItemStack::PlaceOf(const Item& item, int index, float heightBelow) const {
  const int perLayer = rows * columns;
  if (perLayer == 1) return Offset(BottomType()) + kUp * heightBelow;
  // With 2 rows and 3 columns, index 8 is cell 2 of layer 1: middle column, first row, one item
  // height up.
  const int layer = index / perLayer;
  const int cell = index % perLayer;
  return {Centred(cell / rows, columns) * item.itemSizeX, static_cast<float>(layer) * item.itemSizeY,
          Centred(cell % rows, rows) * item.itemSizeZ};
}

// A grid's places do not depend on it, which keeps adding to a pile of thousands cheap.
float ItemStack::ColumnHeight(std::span<const Ref<Item>> items) const {
  float height = 0;
  if (rows * columns > 1) return height;
  for (const Ref<Item>& item : items) height += item->itemSizeY;
  return height;
}

void ItemStack::Adopt(Item& item) const {
  Object& object = item.Owner();
  // A tween left from before would pull the item off its new place.
  Tween::KillAll(object);
  object.SetParent(anchor, Keep::LocalPose);
  object.SetLocalRotation(TurnAbout(kUp, yaw));
  object.SetLocalScale(Vec3(1));
}

void ItemStack::DropReturned() {
  std::erase_if(_items, [](const Ref<Item>& item) { return !item || !item->Owner().IsActive(); });
  // An inbound item that is not flying is dropped, so after Expect the flight has to start before
  // the next Lay.
  std::erase_if(_inbound, [](const Ref<Item>& item) { return !item || !item->IsFlying(); });
}
