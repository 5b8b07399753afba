/*
 * Keeps loaded assets by path, so that a second Get of the same path is only a map lookup. Get
 * looks in the map first and falls back on Load, which picks its loader by the asset type. Remove
 * and Clear drop entries and pass their paths to Unload, which does nothing for templates.
 */
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Velquin::Util {

// The template at `path`; none when there is no such file.
inline Prefab TryLoadPrefab(std::string_view path) {
  return Assets::Get().Has(path, ".json") ? Scene::Get().LoadPrefab(path) : Prefab();
}

// Assets of one type by path. For Object or a component, they are templates, which are never unloaded.
template <class T>
class CachedAsset {
 public:
  // Decides at compile time the kind of handle, the loader and whether Unload has any effect.
  static constexpr bool isUnloadable = !std::derived_from<T, Component> && !std::same_as<T, Object>;
  using Handle = std::conditional_t<isUnloadable, Asset<T>, Ref<T>>;

  bool IsCached(std::string_view path) const { return _assets.contains(path); }

  // None, and an error, when there is no such asset.
  Handle Get(std::string_view path) {
    if (path.empty()) {
      Log::Error("Get : {}가 Empty 입니다.", path);
      return {};
    }
    if (const auto cached = _assets.find(path); cached != _assets.end()) return cached->second;
    const Handle asset = Load(path);
    // A failure is not stored, so the next Get of that path tries, and logs, again.
    if (asset) {
      _assets.emplace(path, asset);
    } else {
      Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", path);
    }
    return asset;
  }

  void Caching(std::string_view path) { Get(path); }
  void Caching(const std::vector<std::string>* paths) {
    if (!paths) return Log::Error("Caching : paths가 null 입니다.");
    for (const std::string& path : *paths) Get(path);
  }

  void Remove(std::string_view path) {
    if (path.empty()) return Log::Warning("Remove : path가 Empty 입니다.");
    // Only a path that was cached is unloaded. The erase wants a real string as its key, unlike
    // the lookups.
    if (_assets.erase(std::string(path))) Unload(path);
  }

  void Clear() {
    // The paths are the map's own keys, so the map is emptied after this loop, and its handles are
    // gone before unused assets are unloaded.
    for (const auto& entry : _assets) Unload(entry.first);
    _assets.clear();
    Assets::Get().UnloadUnused();
  }

 private:
  static Handle Load(std::string_view path) {
    if constexpr (isUnloadable) {
      return Assets::Get().TryLoad<T>(path);
    } else if constexpr (std::same_as<T, Object>) {
      return TryLoadPrefab(path).Get();
    } else {
      const Prefab prefab = TryLoadPrefab(path);
      // A template that lacks the component counts as a missing asset.
      return prefab ? prefab->Find<T>() : nullptr;
    }
  }

  static void Unload([[maybe_unused]] std::string_view path) {
    if constexpr (isUnloadable) Assets::Get().Unload<T>(path);
  }

  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, Handle, std::less<>> _assets;
};

}  // namespace Velquin::Util
