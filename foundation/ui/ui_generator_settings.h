#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Velquin::UIv2 {

// What a token in an object's name, such as the BTN of BTN_Close, says that it is.
struct TokenData {
  void Declare(Fields& f) {
    f("key", Key);
    f("className", ClassName);
    f("namespace", Namespace);
  }

  std::string Key;
  std::string ClassName;
  std::string Namespace;
};

// For generating a view's class from its objects' names.
struct UIGeneratorSettings {
  // None, and an error, while the asset is missing.
  static Asset<UIGeneratorSettings> Instance() {
    constexpr std::string_view kPath = "UIv2/UIGeneratorSettings";
    auto settings = Assets::Get().TryLoad<UIGeneratorSettings>(kPath);
    if (!settings) Log::Error("[UIGeneratorSettings.Instance] {} is missing.", kPath);
    return settings;
  }

  void Declare(Fields& f) {
    f("tokenDataList", TokenDataList);
    f("ignoreTokenList", IgnoreTokenList);
  }

  std::vector<TokenData> TokenDataList;
  std::vector<std::string> IgnoreTokenList;
};

}  // namespace Velquin::UIv2
