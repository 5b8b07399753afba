#pragma once

#include "engine/scene/object.h"
#include "game/stations/walk_in_zone.h"

class Item;

// Swallows whatever is carried to it, of any kind, from any number of carriers at once.
class TrashBox : public WalkInZone {
 public:
  // The point inside the box that items fly to.
  Object& ItemParent() const { return *_itemParent; }
  // Flies it in, and back to its pool.
  void Swallow(Item& item) const;

  void Declare(Fields& f) override;
  void Validate() const override;

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;
  Routine Storage();

  Ref<Object> _itemParent;
};
