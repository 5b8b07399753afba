/*
 * Once a step, every enabled volume is tested against every enabled collider and the result is
 * compared with the contacts the volume remembers. The differences are queued, and only when all
 * volumes have been looked at are they reported to the components of each volume's object.
 * Colliders and volumes share the rosters of Triggers, which they join when enabled and leave when
 * disabled.
 */
#include "engine/triggers/triggers.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/object.h"

void Collider::Declare(Fields& f) { f("radius", radius); }

// A contact made in life 1 is out of date once this count is 2, so a collider switched off and on
// between two steps enters anew.
void Collider::OnEnable() {
  ++_timesEnabled;
  Triggers::Get()._colliders.Join(*this, _seat);
}

void Collider::OnDisable() { Triggers::Get()._colliders.Leave(_seat); }

void TriggerVolume::Declare(Fields& f) {
  f("center", center);
  f("size", size);
  f("radius", radius);
}

void TriggerVolume::OnEnable() { Triggers::Get()._volumes.Join(*this, _seat); }

void TriggerVolume::OnDisable() {
  Triggers::Get()._volumes.Leave(_seat);
  _contacts.clear();
}

// Measures how far the point lies outside the rectangle, along the object's own axes. With size
// (4, 2), scale 1, radius 0.5 and a collider of 0.4, a point 2.6 to the right is 0.6 outside,
// within the reach of 0.9.
bool TriggerVolume::Touches(Vec3 point, float colliderRadius) const {
  const Object& object = Owner();
  const Vec3 offset = Flat(point - WorldCenter());
  const Vec3 scale = glm::abs(object.WorldScale());
  const Vec2 along(glm::dot(offset, object.Right()), glm::dot(offset, object.Forward()));
  const Vec2 outside = glm::max(glm::abs(along) - size * Vec2(scale.x, scale.z) * 0.5f, 0.0f);
  const float reach = radius * scale.x + colliderRadius;
  return glm::dot(outside, outside) <= reach * reach;
}

Vec3 TriggerVolume::WorldCenter() const { return Owner().ToWorld(center); }

void Triggers::Step() {
  _enters.clear();
  _exits.clear();
  _volumes.ForEach([this](TriggerVolume& volume) { FindChanges(volume); });
  for (const Change& change : _exits) Report(change, false);
  for (const Change& change : _enters) Report(change, true);
}

void Triggers::FindChanges(TriggerVolume& volume) {
  // This must come before the comparison below, which looks at the collider alone and would take a
  // contact from an earlier life for a present one.
  std::erase_if(volume._contacts, [](const auto& contact) { return !contact.IsCurrent(); });
  // Nearly every collider is far from nearly every volume, which a circle around the volume shows cheaply.
  const Vec3 center = volume.WorldCenter();
  const Vec3 scale = glm::abs(volume.Owner().WorldScale());
  // Half the diagonal plus the margin, so the circle encloses the whole volume: size (3, 4) with
  // radius 0.5 at scale 1 gives 3.
  const float extent = glm::length(volume.size * Vec2(scale.x, scale.z)) * 0.5f + volume.radius * scale.x;
  _colliders.ForEach([&](Collider& collider) {
    const Vec3 position = collider.Owner().Position();
    const Vec3 offset = Flat(position - center);
    const float reach = extent + collider.radius;
    const bool touches =
        glm::dot(offset, offset) <= reach * reach && volume.Touches(position, collider.radius);
    const bool touched =
        std::ranges::any_of(volume._contacts, [&](const auto& c) { return c.collider == &collider; });
    if (touches != touched)
      (touches ? _enters : _exits).push_back({&volume, {&collider, collider._timesEnabled}});
  });
}

// An earlier report of the same frame may have switched either side off.
void Triggers::Report(const Change& change, bool isEnter) {
  TriggerVolume& volume = *change.volume;
  Collider* collider = change.contact.collider;
  if (!volume.IsLive() || !change.contact.IsCurrent()) return;
  if (isEnter) {
    volume._contacts.push_back(change.contact);
  } else if (std::erase_if(volume._contacts, [collider](const auto& c) { return c.collider == collider; }) ==
             0) {
    // An earlier report may have switched the volume off and on again, which empties its contacts
    // and leaves no exit to tell.
    return;
  }

  const Object& object = volume.Owner();
  // The size is read again each round, because a handler may change the object's components.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.IsLive()) continue;
    isEnter ? component.OnTriggerEnter(collider->Owner()) : component.OnTriggerExit(collider->Owner());
  }
}
