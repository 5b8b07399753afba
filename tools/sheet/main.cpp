/*
 * Reads the command line, has one of two kinds of picture made, and saves it as a PNG. The two
 * subcommands write straight into their own option structs, which main owns and passes on once
 * parsing is done. Errors thrown on the way end in one message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/standard_streams.h"
#include "tools/sheet/contact_sheet.h"
#include "tools/sheet/scene_shot.h"
#include "tools/sheet/studio.h"

namespace {

// The options are bound by reference, so the struct must outlive the parsing. The command is
// returned because main asks it afterwards whether it was the one given.
CLI::App* AddModelsCommand(CLI::App& app, SheetOptions& options) {
  CLI::App* command = app.add_subcommand("models", "A contact sheet of models");
  command->add_option("paths", options.models, "Models, or how their paths begin: models/items")->required();
  command->add_option("--clip", options.clip, "Pose them by this clip");
  command->add_option("--time", options.time, "Seconds into the clip");
  // The lower limit matters: MakeContactSheet divides by the number of frames.
  command->add_option("--frames", options.frames, "Pictures of each, over its clip or a full turn")
      ->check(CLI::Range(1, 32));
  command->add_option("--yaw", options.yaw, "225 faces the camera");
  command->add_option("--size", options.cellSize, "Of a cell, in pixels")->check(CLI::Range(16, 4096));
  // Zero, which lets the sheet choose, is outside the range, so it is had by leaving the option
  // out.
  command->add_option("--columns", options.columns)->check(CLI::Range(1, 64));
  return command;
}

void AddSceneCommand(CLI::App& app, ShotOptions& options) {
  CLI::App* command = app.add_subcommand("scene", "Scenes or prefabs as the game's camera shows them");
  command->add_option("paths", options.files, "Asset paths, or .json files")->required();
  command->add_option("--at", options.focus, "X,Z of the point in the middle")->delimiter(',');
  command->add_option("--distance", options.distance, "40 in the game; 130 shows a whole cafe")
      ->check(CLI::PositiveNumber);
  // The delimiter splits one word in two, so 720x1280 fills the array with 720 and 1280, and the
  // range holds for both. The point after --at is split in the same way at its comma.
  command->add_option("--size", options.size, "WxH")->delimiter('x')->check(CLI::Range(16, 4096));
  command->add_option("--time", options.time, "Seconds to play before each picture");
  command->add_option("--frames", options.frames, "Pictures side by side")->check(CLI::Range(1, 32));
  command->add_flag("--picture-only", options.isPictureOnly, "Run only the models and lights");
  command->add_flag("--all", options.showsHidden, "The same, with inactive objects too");
  command->add_option("--people", options.crowd.people, "Guests around the point in the middle")
      ->check(CLI::Range(0, 1000));
  command->add_option("--items", options.crowd.items, "Cups and notes in piles beside them")
      ->check(CLI::Range(0, 100000));
  // At least one frame must be timed, as the quantiles need a value to pick. Left out, the count
  // stays 0 and nothing is timed.
  command->add_option("--bench", options.benchFrames, "Frames to play and time, printing the figures as JSON")
      ->check(CLI::Range(1, 100000));
}

}  // namespace

int main(int argc, char** argv) try {
  TakeStandardStreams();
  CLI::App app("Pictures of models and scenes, from the game's camera and in its light");
  // This comes before the subcommands are added because they inherit the fallthrough, which lets
  // -o stand after a subcommand's name too. Exactly one subcommand is required.
  app.fallthrough()->require_subcommand(1);
  std::string output = "sheet.png";
  SheetOptions sheet;
  ShotOptions shot;
  app.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
  const CLI::App* models = AddModelsCommand(app, sheet);
  AddSceneCommand(app, shot);
  // Returns from main on a wrong argument, and also after printing help, so neither starts the
  // studio below.
  CLI11_PARSE(app, argc, argv);

  Studio studio;
  // As one subcommand must have been given, not being "models" means that it was "scene".
  const Bitmap picture = *models ? MakeContactSheet(studio, sheet) : ShootScene(studio, shot);
  if (!picture.SavePng(output)) throw std::runtime_error(output + ": cannot be written");
  return 0;
} catch (const std::exception& error) {
  PrintError("sheet: {}", error.what());
  return 1;
}
