#pragma once

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/render/scenery_strip.h"
#include "engine/render/shadow_map.h"

class ModelRenderer;
struct WorldView;

// The still models, merged into strips, and their shadows. It is shown them all anew for each picture, and
// redoes only what has changed: Begin, Offer for each, End, and then the drawing.
class Scenery {
 public:
  // What it takes care of for a model. The rest is left to the caller.
  enum class Share { Nothing, Shadow, All };

  void Begin(const WorldView& view, Vec3 sunDirection);
  // A model that moves leaves the strips until it has come to rest again.
  Share Offer(const ModelRenderer& renderer, bool isDrawnElsewhere);
  void End();

  // Stops once the frame has drawn more than `allowance`; the rest stays owed.
  void DrawOwedShadows(const WorldView& view, DrawStats allowance);
  void Draw(const WorldView& view) const;

  const ShadowMap& Shadows() const { return _shadowMap; }

 private:
  // A model as it was merged.
  struct Piece {
    bool IsSameShape(const Piece& other) const { return model == other.model && matrix == other.matrix; }
    bool operator==(const Piece&) const = default;

    Asset<Model> model;
    Mat4 matrix{1};
    Vec3 tint{};
    float glow = 0;
    Bounds bounds;
    bool isShown = false;
    bool castsShadow = false;
  };

  struct Entry {
    Piece piece;
    uint32_t poseVersion = 0;
    uint32_t lookVersion = 0;
    int framesToSettle = 0;
    uint64_t round = 0;  // The last in which it was offered.
  };

  static Piece PieceOf(const ModelRenderer& renderer);
  void Unsettle(Entry& entry, Vec3 position);
  void Replace(Piece& piece, Piece next);
  void MarkStale(const Piece& piece);
  std::pair<int, int> StripsUnder(const Bounds& bounds) const;
  void Rebuild(int index);
  void UpdateShadowDebts();
  Frustum InGrid(const WorldView& view) const;

  SceneryGrid _grid;
  float _viewAllowance = 0;                                 // The angle whose sine is the grid's viewSpread.
  std::map<std::pair<uint32_t, uint32_t>, Entry> _entries;  // By the renderer's id.
  std::map<int, SceneryStrip> _strips;
  std::set<int> _staleStrips;
  uint64_t _round = 0;

  ShadowMap _shadowMap;
  Bounds _shadowsGone;  // In floor space.
  Bounds _shadowsNew;
};
