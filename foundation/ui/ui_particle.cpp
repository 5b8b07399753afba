/*
 * Turns the live particles of an effect into canvas quads. OnCreate finds the effect and hands its
 * stepping to OnFrame, which advances it once a frame; Build reads the particles as they then
 * stand and appends a quad for each, with FrameAt picking the part of the sprite to show. Without
 * an effect nothing is stepped or drawn.
 */
#include "foundation/ui/ui_particle.h"

#include "engine/particles/particle_effect.h"
#include "engine/ui/canvas.h"

namespace Velquin::UI::Util {
namespace {

ParticleEffect::Reach ReachOf(bool withChildren) {
  return withChildren ? ParticleEffect::Reach::WithChildren : ParticleEffect::Reach::Alone;
}

}  // namespace

void UIParticle::SheetAnimation::Declare(Fields& f) {
  f("isEnabled", isEnabled);
  f("tilesAcross", tilesAcross);
  f("tilesDown", tilesDown);
  f("rowIndex", rowIndex);
  f("cycleCount", cycleCount);
  f("frameOverTime", frameOverTime);
  f("constant", constant);
}

void UIParticle::Declare(Fields& f) {
  Graphic::Declare(f);
  f("withChildren", _withChildren);
  f("mainTexture", mainTexture);
  f("sheet", sheet);
  f("scalesByShape", scalesByShape);
}

void UIParticle::OnCreate() {
  FindComponent();
  Initialize();
}

void UIParticle::OnFrame() {
  if (_particle) _particle->Simulate(_particle->FrameDelta(), ReachOf(_withChildren));
}

void UIParticle::Build(const Rect&, UiMesh& mesh) {
  for (size_t i = 0; _particle && i < _particle->ParticleCount(); ++i) {
    const ParticleState particle = _particle->ParticleAt(i);
    const Vec2 local = Owner().ToLocal(_particle->SpaceToWorld() * Vec4(particle.position, 1));
    const Vec2 center = scalesByShape ? local / Canvas::ScaleFactor() : local;
    const Quat turn = TurnAbout(kForward, -particle.angle);
    // Made around the origin, so that the turn below is about the particle's own middle; the
    // corners move to its place afterwards.
    mesh.push_back(UiQuad::Of(mainTexture.get(), {Vec2(-particle.size / 2), Vec2(particle.size / 2)},
                              FrameAt(particle.age), particle.color));
    for (UiVertex& corner : mesh.back().corners)
      corner.position = center + Vec2(turn * Vec3(corner.position, 0));
  }
}

void UIParticle::FindComponent() { _particle = Owner().Find<ParticleEffect>(); }

void UIParticle::Initialize() {
  if (!_particle) return;
  // Zero tiles, from a sheet that is off or a count of 0 or less, make FrameAt show the whole
  // sprite, which also keeps it from dividing by zero.
  _tiles = sheet.isEnabled ? glm::max(glm::ivec2(sheet.tilesAcross, sheet.tilesDown), 0) : glm::ivec2();
  _particle->SetManual(true, ReachOf(_withChildren));
}

void UIParticle::Replay() {
  if (!_particle) return;
  _particle->Clear(ReachOf(_withChildren));
  _particle->Play(ReachOf(_withChildren));
}

ParticleEffect* UIParticle::Particle() const { return _particle; }

// On a sheet of 4 by 2 with rowIndex 1, progress 0.5 gives frame 2 + 4 = 6, so cell (2, 1) and the
// rectangle from (0.5, 0.5) to (0.75, 1).
Rect UIParticle::FrameAt(float age) const {
  const int frameCount = _tiles.x * _tiles.y;
  if (!sheet.isEnabled || frameCount == 0) return UiQuad::kWhole;
  const float value = !sheet.frameOverTime.keys.empty()
                          ? sheet.frameOverTime.Evaluate(age)
                          : (sheet.constant > 0 ? sheet.constant : 1) - (1 - age);
  // fract keeps the progress in [0, 1) over several cycles and for a negative value: in one cycle,
  // a constant of 0.5 at age 0.25 gives -0.25, and so 0.75.
  const float progress = glm::fract(value * sheet.cycleCount);
  const int frame = (sheet.rowIndex < 0 ? static_cast<int>(progress * frameCount)
                                        : static_cast<int>(progress * _tiles.x) + _tiles.x * sheet.rowIndex) %
                    frameCount;
  const Vec2 cell(frame % _tiles.x, frame / _tiles.x);
  return {cell / Vec2(_tiles), (cell + 1.0f) / Vec2(_tiles)};
}

}  // namespace Velquin::UI::Util
