/*
 * Each callback ends in one function that adds a line to the test's story, then runs the hook kept
 * under the same step name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

// Writes down the steps it is given, as "Name:step", and runs what a test has hooked to them.
class Probe : public Component {
 public:
  using Story = std::vector<std::string>;

  static Probe& On(Object& object, Story& story) {
    // Only the address is kept, so the story must outlive the probe.
    return object.Add<Probe>([&story](Probe& probe) { probe._story = &story; });
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(Object&) override { Note("enter"); }
  void OnTriggerExit(Object&) override { Note("exit"); }

  std::map<std::string, Action> hooks;
  bool notesFrames = false;

 private:
  void Note(const std::string& step) {
    if (_story && (notesFrames || step != "frame")) _story->push_back(Owner().Name() + ":" + step);
    // A frame's hook runs even when frames are not noted. The note comes first, so a hook finds
    // its own step already in the story.
    RunOnce(hooks[step]);
  }

  Story* _story = nullptr;
};
