/*
 * Replaces the running scene: kept objects are released first, then listeners are told, and only
 * then does the load start.
 */
#include "foundation/util/scene_util.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Velquin::Util {

void SceneUtil::LoadSceneCompletely(std::string_view sceneName) {
  const std::vector<std::string>& paths = Scene::Get().Paths();
  // A path without a slash is compared whole, since `npos` + 1 is 0. The first match wins.
  const auto found = std::ranges::find(
      paths, sceneName, [](std::string_view path) { return path.substr(path.rfind('/') + 1); });
  // When nothing matches, the index equals the number of paths, which the other overload rejects.
  LoadSceneCompletely(static_cast<int>(found - paths.begin()));
}

void SceneUtil::LoadSceneCompletely(int buildIndex) {
  // The cast turns a negative index into a huge one, so one comparison covers both ends.
  if (static_cast<size_t>(buildIndex) >= Scene::Get().Paths().size())
    return Log::Error("[SceneUtil.LoadSceneCompletely] there is no such scene");
  CancelDontDestroyObject();
  Get().everythingWasDropped.Raise();
  Scene::Get().Load(buildIndex);
}

void SceneUtil::CancelDontDestroyObject() {
  std::vector<Object*> tops;
  // Collected first, so that no object changes while the list is being walked.
  for (Object& object : Scene::Get().TopObjects()) tops.push_back(&object);
  for (Object* object : tops) {
    object->SetActive(false);
    Scene::Get().StopKeeping(*object);
  }
}

}  // namespace Velquin::Util
