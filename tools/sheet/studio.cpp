/*
 * Runs the program without its first scene and draws it to an offscreen surface through a camera
 * of its own. Aim places that camera, Run moves time on in fixed steps, and Shoot takes a picture
 * without moving time. SteadyStats and TimeFrames measure the same scene. The screen size is
 * shared device state, set by Shoot and TimeFrames, so SteadyStats works with whichever size was
 * set last.
 */
#include "tools/sheet/studio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kPitch = 45;
constexpr float kYaw = 45;
constexpr float kFrameSeconds = 1.0f / 60;

ProgramOptions WithoutGame(const std::string& dataFolder) {
  ProgramOptions options;
  options.engine.device.dataFolder = dataFolder;
  options.loadsFirstScene = false;
  return options;
}

}  // namespace

Studio::ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / "moccaro-sheet-XXXXXX") {
  // The call writes the final name over the X's in the string itself, so the path is right from
  // here on.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

Studio::ScratchFolder::~ScratchFolder() {
  // With an error code the removal reports failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// Members are built in the order of their declaration: the folder before the program that is given
// its path, and the program before the camera. Destruction runs backwards, so the folder goes
// last.
Studio::Studio() : _program(WithoutGame(_data.path)), _camera(Scene::Get().Create("Studio camera")) {
  _camera.SetRotation(Euler(kPitch, kYaw, 0));
  _camera.Add<Camera>();
}

Studio::~Studio() = default;

void Studio::Aim(Vec3 focus, float distance, float fieldOfView) {
  _camera.SetPosition(focus - _camera.Forward() * distance);
  Camera& camera = *_camera.Find<Camera>();
  camera.fieldOfView = fieldOfView;
  // Both planes scale with the distance, so something at the focus lies between them however far
  // the camera stands.
  camera.nearDistance = distance / 8;
  camera.farDistance = distance * 5;
}

void Studio::Run(float seconds) {
  // Time is rounded to whole steps of a sixtieth: 0.5 seconds make 30 steps, and 0.005 make none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
    _program.GetEngine().Step(kFrameSeconds);
}

Bitmap Studio::Shoot(glm::ivec2 size) {
  Device::Get().screenSize = size;
  Bitmap picture;
  // A step of zero seconds goes through a frame and lets the picture be captured within it, while
  // the scene's time stands still.
  _program.GetEngine().Step(0, [&] { picture = _surface.Capture(); });
  return picture;
}

DrawStats Studio::SteadyStats() {
  _surface.Draw();
  return _surface.Stats();
}

std::vector<double> Studio::TimeFrames(glm::ivec2 size, int frames) {
  Device::Get().screenSize = size;
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    _program.GetEngine().Step(kFrameSeconds, [this] {
      _surface.Draw();
      // Finishing inside the step keeps the wait for the drawing within the measured time.
      _surface.Finish();
    });
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return times;
}
