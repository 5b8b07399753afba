#include <fmt/core.h>

#include <random>

#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "launcher/program.h"

int main() try {
  Window window("Moccaro");
  ProgramOptions options;
  options.engine.device = window.DescribeDevice();
  options.engine.device.dataFolder = DefaultDataFolder();
  options.engine.seed = std::random_device()();
  options.engine.now = ReadSystemClock();
  Program program(options);
  window.Run(program.GetEngine());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "Moccaro cannot run: {}\n", error.what());
  return 1;
}
