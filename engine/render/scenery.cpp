/*
 * Joins models that stand still into strips of a grid aligned with the view, and rebuilds a strip
 * when a piece in it changes. Each round runs Begin, an Offer for each renderer, then End, which
 * rebuilds stale strips and works out which shadows are owed. DrawOwedShadows pays those debts
 * within an allowance, over several frames if need be.
 */
#include "engine/render/scenery.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/model_renderer.h"
#include "engine/render/world_view.h"
#include "engine/scene/object.h"

namespace {

// Still frames before a moved model is joined again, so that one in motion does not cause a
// rebuild each frame.
constexpr int kFramesToSettle = 12;
// A model that pulses or wobbles keeps its shadow; one that has strayed this far does not.
constexpr float kShadowLeash = 0.4f;
// Degrees that the camera may turn or widen before everything is sorted again.
constexpr float kViewSlack = 2;

bool IsWide(const Bounds& bounds) {
  return std::max(bounds.Size().x, bounds.Size().z) > SceneryGrid::kWidestTriangle;
}

// Takes unit vectors. Rounding can push their dot product just past 1, where acos gives NaN.
float DegreesBetween(Vec3 a, Vec3 b) { return ToDegrees(std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f))); }

}  // namespace

void Scenery::Begin(const WorldView& view, Vec3 sunDirection) {
  ++_round;
  const Vec3 forward = view.rotation * kForward;
  const bool hasSunMoved = _shadowMap.SetSun(sunDirection);
  // With corners at 30 degrees the allowance is 32: a turn of 1.5 keeps the grid, and a turn of 3
  // sorts everything again.
  if (!hasSunMoved && DegreesBetween(forward, _grid.viewDirection) + view.cornerAngle <= _viewAllowance)
    return;

  _viewAllowance = view.cornerAngle + kViewSlack;
  // Capped at 90 degrees, beyond which the sine would fall again.
  _grid = {Compose({}, glm::conjugate(Facing(Flat(forward))), Vec3(1)), forward,
           std::sin(ToRadians(std::min(_viewAllowance, 90.0f))), sunDirection, _shadowMap.WorldToFloor()};
  // Noted before the strips go, so that their old shadows get erased. Without entries, each
  // renderer then counts as new and is joined at once.
  for (const auto& [index, strip] : _strips) _shadowsGone.Add(strip.CasterBounds());
  _strips.clear();
  _entries.clear();
}

Scenery::Share Scenery::Offer(const ModelRenderer& renderer, bool isDrawnElsewhere) {
  const Object& object = renderer.Owner();
  // The generation tells a new renderer from an earlier one in the same slot.
  const auto [found, isNew] = _entries.try_emplace({renderer.GetId().slot, renderer.GetId().generation});
  Entry& entry = found->second;
  entry.round = _round;
  const bool hasMoved = std::exchange(entry.poseVersion, object.PoseVersion()) != object.PoseVersion();
  const bool hasNewLook = std::exchange(entry.lookVersion, renderer.LookVersion()) != renderer.LookVersion();

  // A new entry has no earlier pose to have moved from, so its version differing means nothing.
  if (isDrawnElsewhere || (hasMoved && !isNew)) {
    Unsettle(entry, object.Position());
  } else if (entry.framesToSettle > 0 ? --entry.framesToSettle == 0 : isNew || hasNewLook) {
    Replace(entry.piece, PieceOf(renderer));
  }
  // Tells the caller what scenery takes care of: the model and its shadow, the shadow alone, or
  // neither.
  return entry.piece.isShown ? Share::All : entry.piece.castsShadow ? Share::Shadow : Share::Nothing;
}

void Scenery::End() {
  std::erase_if(_entries, [this](auto& item) {
    // Entries that no Offer touched this round belong to renderers that are gone or no longer
    // offered.
    if (item.second.round == _round) return false;
    Piece gone = item.second.piece;
    Replace(gone, {});
    return true;
  });
  // After the removals, so each stale strip is rebuilt once. The debts come last, since they use
  // the new strips' bounds.
  for (const int index : _staleStrips) Rebuild(index);
  _staleStrips.clear();
  UpdateShadowDebts();
}

void Scenery::DrawOwedShadows(const WorldView& view, DrawStats allowance) {
  const Frustum frustum = InGrid(view);
  const DrawStats& spent = Gpu::Get().stats;
  // Strips on the screen go first, and the rest share what is left.
  for (const bool onlyOnScreen : {true, false}) {
    for (auto& [index, strip] : _strips) {
      if (!strip.OwesShadows() || (onlyOnScreen && !strip.IsIn(frustum))) continue;
      // Checked before each strip, so the last one may overshoot: with 7900 of 8000 triangles
      // spent, one more strip is still drawn.
      if (spent.triangles > allowance.triangles || spent.drawCalls > allowance.drawCalls) return;
      _shadowMap.BeginCasters();
      strip.DrawOwedShadows();
    }
  }
}

void Scenery::Draw(const WorldView& view) const {
  const Frustum frustum = InGrid(view);
  for (const auto& [index, strip] : _strips) strip.Draw(frustum);
}

// The renderer must have a model. An animated one is not shown from here, but may still cast a
// shadow, which Rebuild takes from the rest pose.
Scenery::Piece Scenery::PieceOf(const ModelRenderer& renderer) {
  const Mat4& matrix = renderer.Owner().WorldMatrix();
  const Material& material = renderer.GetMaterial();
  return {renderer.GetModel(),
          matrix,
          ToLinear(material.tint),
          material.glow,
          renderer.GetModel()->bounds.Transformed(matrix),
          !renderer.IsAnimated(),
          renderer.CastsShadow()};
}

void Scenery::Unsettle(Entry& entry, Vec3 position) {
  entry.framesToSettle = kFramesToSettle;
  Piece next = entry.piece;
  next.isShown = false;
  // Measured from where the piece was last joined. Once dropped, the shadow stays away until the
  // piece settles.
  next.castsShadow = next.castsShadow && glm::distance(position, Vec3(next.matrix[3])) < kShadowLeash;
  Replace(entry.piece, std::move(next));
}

void Scenery::Replace(Piece& piece, Piece next) {
  // Lets a model that keeps moving call this each frame without making strips stale.
  if (next == piece) return;
  // A change of tint or glow rebuilds strips, but leaves the shadow map alone.
  if (next.castsShadow != piece.castsShadow || !next.IsSameShape(piece)) {
    if (piece.castsShadow) _shadowsGone.Add(piece.bounds.Transformed(_grid.worldToFloor));
    if (next.castsShadow) _shadowsNew.Add(next.bounds.Transformed(_grid.worldToFloor));
  }
  // Both places: the old strips have to lose the triangles and the new ones gain them.
  MarkStale(piece);
  MarkStale(next);
  piece = std::move(next);
}

void Scenery::MarkStale(const Piece& piece) {
  if (!piece.isShown && !piece.castsShadow) return;
  const auto [first, last] = StripsUnder(piece.bounds);
  for (int index = first; index <= last; ++index) _staleStrips.insert(index);
  // Added to the ordinary strips, since a wide piece may have small triangles as well.
  if (IsWide(piece.bounds)) _staleStrips.insert(SceneryGrid::kWideStrip);
}

std::pair<int, int> Scenery::StripsUnder(const Bounds& bounds) const {
  // A little more, so that rounding loses no triangle at the very edge.
  const Bounds inGrid = bounds.Transformed(_grid.worldToGrid);
  constexpr float kHair = 0.01f;
  return {SceneryGrid::StripAt(inGrid.min.z - kHair), SceneryGrid::StripAt(inGrid.max.z + kHair)};
}

void Scenery::Rebuild(int index) {
  MeshBuilder mesh;
  std::vector<glm::uvec3> shown;
  std::vector<glm::uvec3> casting;
  for (const auto& [id, entry] : _entries) {
    const Piece& piece = entry.piece;
    if (!piece.isShown && !piece.castsShadow) continue;
    const auto [first, last] = StripsUnder(piece.bounds);
    if (index == SceneryGrid::kWideStrip ? !IsWide(piece.bounds) : index < first || index > last) continue;

    const auto isShown = [&](const Triangle& triangle) { return piece.isShown && _grid.CanBeSeen(triangle); };
    const auto casts = [&](const Triangle& triangle) {
      return piece.castsShadow && _grid.CastsShadow(triangle);
    };
    // Vertices stay while triangles are cleared, so the corners saved in `shown` and `casting`
    // keep pointing into one shared vertex list.
    mesh.triangles.clear();
    mesh.Add({piece.model.get(), piece.matrix, piece.model->restMatrices, piece.tint, piece.glow},
             [&](const Triangle& triangle) {
               // A piece may lie under several strips, but each triangle goes to the one that
               // StripOf names.
               return _grid.StripOf(triangle) == index && (isShown(triangle) || casts(triangle));
             });
    for (const glm::uvec3 corners : mesh.triangles) {
      // A triangle can be in both lists, such as one that faces both the camera and the sun.
      if (isShown(mesh.At(corners))) shown.push_back(corners);
      if (casts(mesh.At(corners))) casting.push_back(corners);
    }
  }
  if (mesh.vertices.empty()) {
    _strips.erase(index);
  } else {
    _strips[index].Build(_grid, mesh, shown, casting);
  }
}

void Scenery::UpdateShadowDebts() {
  Bounds casters;
  for (const auto& [index, strip] : _strips) casters.Add(strip.CasterBounds());
  // Taking the bounds out empties them for the next round.
  Bounds owed = std::exchange(_shadowsNew, {});
  const Bounds gone = std::exchange(_shadowsGone, {});
  // When Fit reports a change, all casters are owed again. Otherwise an erased area is owed too,
  // since neighbours may have cast shadows into it.
  if (_shadowMap.Fit(casters)) {
    owed = casters;
  } else if (!gone.IsEmpty()) {
    owed.Add(_shadowMap.Erase(gone));
  }
  for (auto& [index, strip] : _strips) strip.OweShadows(owed);
}

Frustum Scenery::InGrid(const WorldView& view) const {
  // `worldToGrid` is a pure rotation, so its transpose is its inverse and leads from the grid back
  // to the world.
  return Frustum(view.viewProjection * glm::transpose(_grid.worldToGrid));
}
