/*
 * Finds a template by component type and id, loads it on first use and keeps it for later calls. A
 * type needs a registered path format before its first load, and the id is filled into that format
 * to make the path. Failures are logged and not remembered.
 */
#include "foundation/util/prefab_loader.h"

#include "foundation/util/cached_asset.h"
#include "foundation/util/placeholders.h"

namespace Velquin::Util {

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
  if (types.empty() || types.size() != pathFormats.size()) {
    return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
  }
  // A type given again takes the later format, but templates already loaded for it stay.
  for (size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

Component* PrefabLoader::GetPrefab(const std::type_info& type, int id, Component* (*findOn)(const Object&)) {
  std::map<int, Ref<Component>>& loaded = _resourceSetSet[type];
  if (const auto found = loaded.find(id); found != loaded.end()) return found->second;

  const auto format = _resourcePathSet.find(type);
  if (format == _resourcePathSet.end()) {
    Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
               TypeName(type));
    return nullptr;
  }
  const std::string number = std::to_string(id);
  const std::string path = FillPlaceholders(format->second, {&number, 1});
  const Prefab prefab = TryLoadPrefab(path);
  // Stored only once the component is found, so no null enters the cache.
  if (Component* component = prefab ? findOn(*prefab) : nullptr) return loaded[id] = component;
  Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", TypeName(type),
             path);
  return nullptr;
}

}  // namespace Velquin::Util
