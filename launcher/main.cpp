#include <fmt/core.h>

#include <random>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "launcher/program.h"

int main() try {
  std::string dataFolder = DefaultDataFolder();
  Window window("Moccaro");
  ProgramOptions options;
  options.engine.device = window.DescribeDevice();
  options.engine.device.dataFolder = std::move(dataFolder);
  options.engine.seed = std::random_device()();
  options.engine.now = ReadSystemClock();
  Program program(options);
  if (const auto icon = Bitmap::DecodePng(Assets::Get().Open("ui/splash/mascot", ".png").ReadBytes()))
    window.SetIcon(*icon);
  window.Run(program.GetEngine());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "Moccaro cannot run: {}\n", error.what());
  return 1;
}
