#pragma once

#include <string_view>

// The player's two switches, which are on until they are switched off.
namespace UserOptions {

inline constexpr std::string_view KEY_SOUND = "uo_sd";
inline constexpr std::string_view KEY_HAPTIC = "uo_ht";

bool EnableSound();
// Also starts or stops the music.
void SetEnableSound(bool isOn);
bool EnableHaptic();
void SetEnableHaptic(bool isOn);

}  // namespace UserOptions

// A light tap of the phone, while haptics are on.
void HapticTap();
