/*
 * Builds a scene from files, plays it and takes a strip of pictures, then prints what drawing it
 * costs. Everything is spawned under an inactive set. Either that set is switched on and runs in
 * full, or it stays off and serves as the source for a second tree with only what the picture
 * needs. The shots, the statistics and the optional timing then follow in that order on the same
 * scene.
 */
#include "tools/sheet/scene_shot.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/joint_anchor.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "tools/sheet/studio.h"

namespace {

void Spawn(const std::string& file, Object& parent) {
  if (file.ends_with(".json")) {
    Scene::Get().Spawn(AssetFile{file, file}.ReadDocument().Root(), &parent);
  } else {
    Scene::Get().Spawn(file, &parent);
  }
}

template <class T>
void CopyComponent(Object& from, Object& to) {
  T* source = from.Find<T>();
  // Disabled components are left out rather than copied as disabled, even when hidden objects are
  // shown.
  if (!source || !source->IsEnabled()) return;
  // The function hands back the entity it is given, so references in the copy still lead to the
  // source tree.
  to.Add<T>([source](T& copy) { Fields::Copy(*source, copy, [](Entity* same) { return same; }); });
}

// The same tree with only its models and lights, which need no game around them.
void CopyPicture(Object& source, Object& parent, bool showsHidden) {
  // Skipping an inactive object skips everything below it as well.
  if (!source.IsActive() && !showsHidden) return;
  Object& copy = Scene::Get().Create(source.Name(), &parent);
  copy.SetLocalPosition(source.LocalPosition());
  copy.SetLocalRotation(source.LocalRotation());
  copy.SetLocalScale(source.LocalScale());
  copy.SetStill(source.IsStill());
  CopyComponent<Lighting>(source, copy);
  CopyComponent<Animator>(source, copy);
  CopyComponent<ModelRenderer>(source, copy);
  CopyComponent<JointAnchor>(source, copy);
  for (Object& child : source.Children()) CopyPicture(child, copy, showsHidden);
}

// Takes its own copy to sort, and needs at least one value. Of 10 values, a share of 0.5 picks
// index 5 and 0.99 picks index 9, the largest; the cap keeps a share of 1 inside the list.
double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void PrintBench(Studio& studio, glm::ivec2 size, int frames, DrawStats stats) {
  const std::vector<double> times = studio.TimeFrames(size, frames);
  fmt::print(R"({{"draw_calls": {}, "triangles": {}, "frame_ms_median": {:.2f}, "frame_ms_p99": {:.2f}}})"
             "\n",
             stats.drawCalls, stats.triangles, Quantile(times, 0.5), Quantile(times, 0.99));
}

}  // namespace

Bitmap ShootScene(Studio& studio, const ShotOptions& options) {
  // A camera made on the spot supplies the default field of view.
  studio.Aim({options.focus[0], 0, options.focus[1]}, options.distance, Camera().fieldOfView);
  Object& set = Scene::Get().Create("Set");
  // Switched off before anything is spawned into it, so that the files' objects arrive under an
  // inactive parent.
  set.SetActive(false);
  for (const std::string& file : options.files) Spawn(file, set);
  const Vec3 focus(options.focus[0], 0, options.focus[1]);
  const bool hasCrowd = options.crowd.people > 0 || options.crowd.items > 0;
  if (hasCrowd) SpawnCrowd(options.crowd, focus, set);
  Object* shown = &set;
  // A crowd also brings the reduced tree with it, whatever the flags say.
  if (options.isPictureOnly || options.showsHidden || hasCrowd) {
    shown = &Scene::Get().Create("Picture");
    // A guest's balloons and effects wait hidden for their moment.
    for (Object& root : set.Children())
      CopyPicture(root, *shown, options.showsHidden && root.Name() != kCrowdName);
  } else {
    set.SetActive(true);
  }
  if (hasCrowd) SetCrowdMoving(*shown);

  const glm::ivec2 size(options.size[0], options.size[1]);
  Bitmap strip({size.x * options.frames, size.y});
  for (int frame = 0; frame < options.frames; ++frame) {
    // Time adds up over the strip: with 0.5 seconds and 3 frames, the pictures show 0.5, 1 and 1.5
    // seconds.
    studio.Run(options.time);
    strip.Copy(studio.Shoot(size), {}, size, {size.x * frame, 0});
  }
  // Taken before the timing, which plays the scene on, so that the counts in the JSON belong to
  // the last picture.
  const DrawStats stats = studio.SteadyStats();
  fmt::print("{} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
  if (options.benchFrames > 0) PrintBench(studio, size, options.benchFrames, stats);
  return strip;
}
