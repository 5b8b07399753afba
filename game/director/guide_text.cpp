/*
 * Shows the guide's line on the HUD, growing to 1.1 times its size and back, half a second each
 * way.
 */
#include "game/director/guide_text.h"

#include "engine/ui/text.h"
#include "game/ui/string_manager.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.5f;

}  // namespace

void GuideText::Declare(Fields& f) { f("text", _text); }

void GuideText::OnCreate() {
  _tween = Tween::Scale(Owner(), Vec3(kPulseScale), kPulseTime).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void GuideText::Active(std::string_view id) {
  // Set before the object is shown, so the previous text doesn't appear.
  StringManager::Localize(*_text, id);
  Owner().SetActive(true);
}

void GuideText::InActive() { Owner().SetActive(false); }
