#include <fmt/core.h>

#include <csignal>
#include <optional>
#include <random>

#include "engine/assets/assets.h"
#include "engine/core/standard_streams.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "launcher/program.h"

int main() {
  TakeStandardStreams();
  // A write past the file-size limit then fails as on a full disk, which the game survives, instead of ending
  // the process.
  std::signal(SIGXFSZ, SIG_IGN);
  std::optional<Window> window;
  try {
    std::string dataFolder = DefaultDataFolder();
    window.emplace("Moccaro");
    ProgramOptions options;
    options.engine.device = window->DescribeDevice();
    options.engine.device.dataFolder = std::move(dataFolder);
    options.engine.seed = std::random_device()();
    options.engine.now = ReadSystemClock();
    Program program(options);
    if (const auto icon = Bitmap::DecodePng(Assets::Get().Open("ui/splash/mascot", ".png").ReadBytes()))
      window->SetIcon(*icon);
    return window->Run(program.GetEngine()) ? 0 : 1;
  } catch (const std::exception& error) {
    const std::string message = fmt::format("Moccaro cannot run: {}", error.what());
    PrintError("{}", message);
    // Someone who started it from the desktop sees no terminal.
    if (window) window->Tell(message);
    return 1;
  }
}
