#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/image.h"

class ParticleEffect;

namespace Velquin::UI::Util {

// Draws the particle effect of its object in a canvas, one quad a particle, in the UI's order and under its
// masks. Give the effect "local": true to have its lengths in canvas units.
class UIParticle : public Graphic {
 public:
  // Frames side by side in the sprite, row 0 at the bottom, played over each particle's life.
  struct SheetAnimation {
    void Declare(Fields& f);

    bool isEnabled = false;
    int tilesAcross = 1;
    int tilesDown = 1;
    // Plays only this row; below 0, the whole sheet.
    int rowIndex = -1;
    int cycleCount = 1;
    // Without keys the frames pass evenly, and end at `constant` if that is above 0.
    Curve frameOverTime;
    float constant = 0;
  };

  void Declare(Fields& f) override;
  void OnCreate() override;
  void OnFrame() override;
  void Build(const Rect& rect, UiMesh& mesh) override;

  // Run these again after changing the effect or the sheet.
  void FindComponent();
  void Initialize();
  void Replay();

  ParticleEffect* Particle() const;
  bool WithChildren() const { return _withChildren; }

  // Plain white without one.
  Asset<Sprite> mainTexture;
  SheetAnimation sheet;
  // The effect's lengths are pixels rather than canvas units.
  bool scalesByShape = false;

 private:
  Rect FrameAt(float age) const;

  bool _withChildren = true;
  Ref<ParticleEffect> _particle;
  // As of Initialize; zero while the sheet is off.
  glm::ivec2 _tiles{};
};

}  // namespace Velquin::UI::Util
