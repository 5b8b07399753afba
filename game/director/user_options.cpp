/*
 * Keeps the sound and haptic switches in the preferences as 1 or 0, reads a missing key as on, and
 * applies them to music and taps.
 */
#include "game/director/user_options.h"

#include "engine/storage/preferences.h"
#include "game/director/singletons.h"
#include "game/director/sound_manager.h"
#include "platform/haptics.h"

namespace UserOptions {

bool EnableSound() { return Preferences::GetInt(KEY_SOUND, 1) == 1; }

void SetEnableSound(bool isOn) {
  Preferences::SetInt(KEY_SOUND, isOn ? 1 : 0);
  // Without a sound manager only the stored value changes.
  if (SoundManager* sound = Singletons::soundManager) isOn ? sound->PlayBGM() : sound->StopBGM();
}

bool EnableHaptic() { return Preferences::GetInt(KEY_HAPTIC, 1) == 1; }

void SetEnableHaptic(bool isOn) { Preferences::SetInt(KEY_HAPTIC, isOn ? 1 : 0); }

}  // namespace UserOptions

void HapticTap() {
  if (UserOptions::EnableHaptic()) HapticService::Get().LightTap();
}
