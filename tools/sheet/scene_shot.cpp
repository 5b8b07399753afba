#include "tools/sheet/scene_shot.h"

#include <fmt/core.h>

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
  if (!source || !source->IsEnabled()) return;
  to.Add<T>([source](T& copy) { Fields::Copy(*source, copy, [](Entity* same) { return same; }); });
}

// The same tree with only its models and lights, which need no game around them.
void CopyPicture(Object& source, Object& parent, bool showsHidden) {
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

}  // namespace

Bitmap ShootScene(Studio& studio, const ShotOptions& options) {
  studio.Aim({options.focus[0], 0, options.focus[1]}, options.distance, Camera().fieldOfView);
  Object& set = Scene::Get().Create("Set");
  set.SetActive(false);
  for (const std::string& file : options.files) Spawn(file, set);
  if (options.isPictureOnly || options.showsHidden) {
    Object& picture = Scene::Get().Create("Picture");
    for (Object& root : set.Children()) CopyPicture(root, picture, options.showsHidden);
  } else {
    set.SetActive(true);
  }

  const glm::ivec2 size(options.size[0], options.size[1]);
  Bitmap strip({size.x * options.frames, size.y});
  for (int frame = 0; frame < options.frames; ++frame) {
    studio.Run(options.time);
    strip.Copy(studio.Shoot(size), {}, size, {size.x * frame, 0});
  }
  const DrawStats stats = studio.SteadyStats();
  fmt::print("{} draw calls, {} triangles\n", stats.drawCalls, stats.triangles);
  return strip;
}
