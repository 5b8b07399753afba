/*
 * Turns a recipe into files: `models` writes a .glb for each model into a folder, `sound` writes a
 * single .wav. Failures travel as exceptions up to main, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/core/standard_streams.h"
#include "tools/bake/model/sculptor.h"
#include "tools/bake/sound/synthesizer.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  // A bare "out.wav" has an empty parent path; made absolute, its parent is the current folder.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show only in the destructor, which reports nothing.
  if (!(file << bytes << std::flush))
    throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
}

void BakeModels(const std::string& recipe, const std::filesystem::path& folder, const std::string& library) {
  // The whole recipe runs before the first file is written, so a faulty recipe leaves none behind.
  for (const BakedModel& model : Sculptor(library).Run(ReadRecipe(recipe)))
    Write(folder / (model.name + ".glb"), ToGlb(model));
}

}  // namespace

int main(int argc, char** argv) try {
  TakeStandardStreams();
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 4 && words[0] == "models") {
    BakeModels(words[1], words[2], words[3]);
  } else if (words.size() == 3 && words[0] == "sound") {
    Write(words[2], ToWav(Synthesize(ReadRecipe(words[1]))));
  } else {
    throw std::runtime_error(
        "usage: bake models RECIPE OUT_FOLDER PARTS_FOLDER\n       bake sound RECIPE OUT.wav");
  }
  return 0;
} catch (const std::exception& error) {
  PrintError("{}", error.what());
  return 1;
}
