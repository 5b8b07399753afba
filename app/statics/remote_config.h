#pragma once

#include "app/statics/data_base.h"

namespace Velquin::Statics {

// A value that the remote services may overwrite at any time: read it when it is needed.
struct RemoteConfig : Data {
  static constexpr std::string_view IS_ON = "IS_ON";
  static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
  static constexpr std::string_view IS_START_LV = "IS_START_LV";
  static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
  static constexpr std::string_view IS_IDLE_IV = "IS_IDLE_IV";
  static constexpr std::string_view IS_DYN_IV = "IS_DYN_IV";
  static constexpr std::string_view PRICE_OFFS = "PRICE_OFFS";
  static constexpr std::string_view INAPP_REVIEW_APPEAR_LEVEL = "INAPP_REVIEW_APPEAR_LEVEL";

  void ListFields(auto&& field) {
    Data::ListFields(field);
    field("value", value);
  }

  std::string value;
};

inline namespace RemoteConfigExtension {

// Empty when there is no such row.
inline std::string GetRemoteConfigValue(std::string_view key) {
  const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
  return row ? row->value : "";
}

}  // namespace RemoteConfigExtension
}  // namespace Velquin::Statics
