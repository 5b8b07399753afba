#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "game/stations/item.h"

// Items that stand on an anchor, bottom first, and those that are flying toward it. The pool owns them.
class ItemStack {
 public:
  // Square comes down right on top. Slide comes down a little short and then slides into place.
  enum class Landing { Square, Slide };

  ItemStack();

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  int CountWithInbound() const { return Count() + static_cast<int>(_inbound.size()); }
  std::span<const Ref<Item>> Items() const { return _items; }
  std::span<const Ref<Item>> Inbound() const { return _inbound; }
  // `Total` when it is empty.
  ItemType BottomType() const;
  ItemType TopType() const;
  // The one-kind rule: nothing of another kind is at its bottom or about to be.
  bool Accepts(ItemType type) const;

  // Puts it on top at once. One that is flying joins the list and finishes its flight.
  void Add(Item& item);
  // Adds this many from the pool.
  void Fill(ItemType type, int count);
  // Takes the top item off the list; it stays where it stands. The stack must not be empty.
  Item& TakeTop();
  // Takes the topmost item of that kind and closes the gap; null when there is none.
  Item* TakeTopmost(ItemType type);
  // Forgets every item, those in the air too, without returning them.
  void Clear();
  void ReturnAllToPool();

  // Where the next item of that kind belongs in the world, above those that are on their way.
  Vec3 TopPoint(ItemType type) const;
  // Flies it here from wherever it is, and adds it when it lands.
  void Catch(Item& item, Landing landing);
  // The two halves of Catch, for whoever has more to do at the landing. Expect gives the point to aim at.
  Vec3 Expect(Item& item, Landing landing);
  void Land(Item& item, Landing landing);

  // Drops the items that went back to their pool and puts the rest in place. One that is sliding has only
  // its height corrected.
  void Lay();
  void DropReturned();
  // Lays a column that tips forward by this many degrees with each item.
  void Bend(float degreesPerItem);
  // Lays it every 0.1 s, for ever.
  Routine KeepLaid();

  Ref<Object> anchor;
  // One layer, along the anchor's forward and right axes.
  int rows = 1;
  int columns = 1;
  float yaw = 0;
  // Added to every place while the bottom item is a package.
  Vec3 packageOffset{};

 private:
  Vec3 Offset(ItemType bottom) const { return IsPackage(bottom) ? packageOffset : Vec3{}; }
  Vec3 PlaceOf(const Item& item, int index, float heightBelow) const;
  float ColumnHeight(std::span<const Ref<Item>> items) const;
  void Adopt(Item& item) const;

  std::vector<Ref<Item>> _items;
  std::vector<Ref<Item>> _inbound;
};

// Whoever keeps stacks. Every item out of the pool is in one of these, in the air, or both.
class ItemHolder {
 public:
  using StackVisitor = Callback<void(const ItemStack&)>;
  virtual void VisitStacks(const StackVisitor& visit) const = 0;

 protected:
  ~ItemHolder() = default;
};
