#pragma once

#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/movers.h"
#include "engine/render/patch_shadows.h"
#include "engine/render/scenery.h"

class Animator;
class ParticleEffect;

// Draws the models, particles and shadows that a camera sees.
class WorldPainter {
 public:
  // Sorts out what is to be drawn, and brings the shadow map up to date as far as `shadowAllowance` goes.
  void Prepare(const WorldView& view, const Daylight& daylight, DrawStats shadowAllowance);
  // Into the framebuffer that is bound.
  void Draw(const WorldView& view, const Daylight& daylight);

 private:
  void Gather(const WorldView& view, ModelRenderer& renderer);
  void Gather(const WorldView& view, const ParticleEffect& effect);

  SurfaceShader _sceneryShader{SurfaceShader::Kind::Scenery};
  SurfaceShader _mergedShader{SurfaceShader::Kind::Merged};
  SurfaceShader _instancedShader{SurfaceShader::Kind::Instanced};
  Scenery _scenery;
  Movers _movers;
  PatchShadows _patches;
  std::vector<const Animator*> _drawnMotions;
};
