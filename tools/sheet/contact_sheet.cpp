/*
 * Lays pictures of models out in a grid and prints which model stands where. The wanted beginnings
 * are first resolved to a list of asset paths, and the grid is sized from that. Then one floor and
 * one subject are reused for all the cells: the subject gets a posed copy of the model, the camera
 * is fitted to it, and the shot is copied into its place.
 */
#include "tools/sheet/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "tools/sheet/studio.h"

namespace {

constexpr float kFloorReach = 500;
constexpr Vec4 kFloorColor{0.86f, 0.76f, 0.6f, 1};  // Linear.
constexpr float kFraming = 1.05f;
constexpr int kGap = 2;

std::vector<std::string> FindModels(const std::vector<std::string>& beginnings) {
  const std::filesystem::path root = Assets::Get().Folder();
  std::vector<std::string> all;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.path().extension() == Model::kExtension)
      all.push_back(file.path().lexically_relative(root).replace_extension());
  }
  std::ranges::sort(all);

  std::vector<std::string> found;
  for (const std::string& beginning : beginnings) {
    // A full path picks that model alone, so asking for "cup" does not bring "cup_large" along.
    // The binary search relies on the sort above. Models come out in the order of the beginnings,
    // and one that fits two of them is listed twice.
    const bool isWhole = std::ranges::binary_search(all, beginning);
    const size_t before = found.size();
    std::ranges::copy_if(all, std::back_inserter(found), [&](const std::string& path) {
      return isWhole ? path == beginning : path.starts_with(beginning);
    });
    if (found.size() == before) throw std::runtime_error("no model's path begins with " + beginning);
  }
  return found;
}

ModelRenderer& AddStill(const char* name) {
  Object& object = Scene::Get().Create(name);
  object.SetStill(true);
  return object.Add<ModelRenderer>();
}

Asset<Model> MakeFloor() {
  Model floor;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    floor.vertices.push_back({Vec3(corner.x, 0, corner.y) * kFloorReach, kUp, kFloorColor});
  }
  floor.triangles = {{0, 1, 2}, {0, 2, 3}};
  floor.joints = {{.vertexCount = 4}};
  floor.Settle();
  return std::make_shared<const Model>(std::move(floor));
}

// A copy that rests in the clip's pose, and so casts its true shadow.
Asset<Model> Frozen(const Model& model, const ModelClip* clip, float time, float yaw) {
  std::vector<JointPose> pose = model.RestPose();
  if (clip) clip->Apply(time, 1, pose);
  Model frozen = model;
  for (size_t i = 0; i < pose.size(); ++i) {
    // Only joints without a parent take the yaw. The others follow through their parents, and
    // turning them too would add the yaw once more at each level.
    const Quat turn = TurnAbout(kUp, frozen.joints[i].parent < 0 ? yaw : 0);
    frozen.joints[i].rest = {turn * pose[i].position, turn * pose[i].rotation, pose[i].scale};
  }
  frozen.Settle();
  return std::make_shared<const Model>(std::move(frozen));
}

void Frame(Studio& studio, const Bounds& bounds) {
  const float radius = glm::length(bounds.Size()) / 2 * kFraming;
  // Staying at least four radii away keeps the whole model beyond the near plane, which Aim puts
  // at an eighth of the distance. A radius of 12 gives a distance of 48 and a field of view of
  // about 28 degrees; small models stay at 40 with a narrower view.
  const float distance = std::max(Studio::kGameDistance, radius * 4);
  studio.Aim(bounds.Center(), distance, ToDegrees(2 * std::atan(radius / distance)));
}

}  // namespace

Bitmap MakeContactSheet(Studio& studio, const SheetOptions& options) {
  const std::vector<std::string> paths = FindModels(options.models);
  const int cells = static_cast<int>(paths.size()) * options.frames;
  const int square = static_cast<int>(std::ceil(std::sqrt(cells)));
  // A given number of columns wins. Otherwise several frames put each model on a row of its own,
  // and single pictures form a near square: 7 models make 3 columns and 3 rows.
  const int columns = options.columns > 0 ? options.columns : options.frames > 1 ? options.frames : square;
  const int rows = (cells + columns - 1) / columns;
  Bitmap sheet(glm::ivec2(columns, rows) * (options.cellSize + kGap), Pixel::From({}));

  ModelRenderer& floor = AddStill("Floor");
  floor.SetModel(MakeFloor());
  ModelRenderer& subject = AddStill("Subject");
  for (int cell = 0; cell < cells; ++cell) {
    const std::string& path = paths[cell / options.frames];
    const Asset<Model> model = Assets::Get().Load<Model>(path);
    const ModelClip* clip = model->FindClip(options.clip);
    // Four frames give 0, 0.25, 0.5 and 0.75. The share stops short of 1, where a full turn would
    // repeat its first picture.
    const float share = static_cast<float>(cell % options.frames) / static_cast<float>(options.frames);
    // Without a clip, whether none was asked for or the model lacks it, the share turns the model
    // instead of moving time on.
    const float yaw = options.yaw + (clip ? 0 : 360 * share);
    subject.SetModel(Frozen(*model, clip, clip ? options.time + clip->seconds * share : 0, yaw));
    // The floor would hide the lower part of a model that reaches further than about 0.1 below it.
    floor.SetEnabled(model->bounds.min.y > -0.1f);
    // These are the bounds of the model before posing, so the framing holds still from one picture
    // of a clip to the next.
    Frame(studio, model->bounds.Transformed(Compose({}, TurnAbout(kUp, yaw), Vec3(1))));

    const glm::ivec2 size(options.cellSize);
    // Cells fill the bitmap from its highest row index down, while the printed rows count up from
    // 1.
    const glm::ivec2 place(cell % columns, rows - 1 - cell / columns);
    sheet.Copy(studio.Shoot(size), {}, size, place * (options.cellSize + kGap));
    // The share is zero just for a model's first picture, so the model is printed once, at that
    // place.
    if (share > 0) continue;
    const Vec3 extent = model->bounds.Size();
    fmt::print("row {} column {}: {}, {} triangles, {:.2f} x {:.2f} x {:.2f}{}\n", cell / columns + 1,
               place.x + 1, path, model->triangles.size(), extent.x, extent.y, extent.z,
               clip || options.clip.empty() ? "" : ", no such clip");
  }
  return sheet;
}
