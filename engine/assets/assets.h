#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/fields.h"
#include "engine/core/facility.h"

// One file of the resources folder.
struct AssetFile {
  // From the resources folder, with the extension: "models/cup.glb".
  std::string name;
  std::string fullPath;

  std::string ReadBytes() const;
  Document ReadDocument() const { return {name, ReadBytes()}; }
  [[noreturn]] void Fail(std::string_view problem) const;
};

// A shared, read-only asset, or none. As a field it is written as a path; a record may also stand inline.
//
// T is either a record that is read from JSON (see Fields; its `void Validate() const`, if it has one, may
// throw a LoadError), or has `static constexpr std::string_view kExtension = ".glb"` and a constructor
// from an AssetFile.
template <class T>
class Asset : public std::shared_ptr<const T> {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<const T> value) : std::shared_ptr<const T>(std::move(value)) {}

  void Read(const Data& data);
};

// Loads assets by their path in the resources folder, without the extension, and keeps them.
// A path is plain (see IsPlainPath), so it cannot leave the folder.
class Assets : public Facility<Assets> {
 public:
  explicit Assets(std::string folder) : _folder(std::move(folder)) {}

  // Throws a LoadError when the file is missing or damaged.
  template <class T>
  Asset<T> Load(std::string_view path);

  // None when there is no such file; a damaged one still throws.
  template <class T>
  Asset<T> TryLoad(std::string_view path) {
    return Has(path, ExtensionOf<T>()) ? Load<T>(path) : nullptr;
  }

  // Drops the cached copy. Whoever holds it keeps it.
  template <class T>
  void Unload(std::string_view path) {
    _cache.erase({typeid(T), std::string(path)});
  }

  // Drops every cached asset that nobody holds.
  void UnloadUnused() {
    std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  bool Has(std::string_view path, std::string_view extension) const;
  // Throws a LoadError when there is no such file.
  AssetFile Open(std::string_view path, std::string_view extension) const;

  // Files in `folder` hide those of the same path in the resources folder. For tests and tools.
  void SetOverlay(std::string folder) { _overlay = std::move(folder); }
  const std::string& Folder() const { return _folder; }

 private:
  template <class T>
  static constexpr std::string_view ExtensionOf() {
    if constexpr (requires { T::kExtension; }) return T::kExtension;
    return ".json";
  }

  std::optional<AssetFile> Locate(std::string_view path, std::string_view extension) const;

  std::string _folder;
  std::string _overlay;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _cache;
};

// The resources folder that the build puts beside the running program's folder.
std::string FindResourcesFolder();

// Plain names joined by "/": no name is empty or starts with a dot, which rules out "/etc" and "..". Such a
// path, taken from any folder, cannot lead out of it.
bool IsPlainPath(std::string_view path);

template <class T>
std::shared_ptr<const T> ReadRecordAsset(const Data& data) {
  auto record = std::make_shared<T>();
  ReadField(data, *record);
  if constexpr (requires { record->Validate(); }) {
    try {
      record->Validate();
    } catch (const LoadError& error) {
      data.Fail(error.what());
    }
  }
  return record;
}

template <class T>
Asset<T> Assets::Load(std::string_view path) {
  std::pair<std::type_index, std::string> key(typeid(T), path);
  if (const auto cached = _cache.find(key); cached != _cache.end()) {
    return std::static_pointer_cast<const T>(cached->second);
  }
  const AssetFile file = Open(path, ExtensionOf<T>());
  std::shared_ptr<const T> asset;
  if constexpr (requires { T::kExtension; }) {
    asset = std::make_shared<T>(file);
  } else {
    asset = ReadRecordAsset<T>(file.ReadDocument().Root());
  }
  _cache.emplace(std::move(key), asset);
  return asset;
}

template <class T>
void Asset<T>::Read(const Data& data) {
  if constexpr (!requires { T::kExtension; }) {
    if (!data.IsText()) {
      *this = ReadRecordAsset<T>(data);
      return;
    }
  }
  const std::string path = data.AsText();
  try {
    *this = Assets::Get().Load<T>(path);
  } catch (const LoadError& error) {
    data.Fail(error.what());
  }
}
