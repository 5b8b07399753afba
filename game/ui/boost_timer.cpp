/*
 * Shows a running boost on the HUD as a draining gauge, a countdown and a picture. One tween on
 * the gauge drives the rest: its updates rewrite the time and its end hides the object. The
 * picture keeps its last level and kind, so that it can redraw itself when the decoration changes.
 */
#include "game/ui/boost_timer.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/ui/number_text.h"

namespace {

// In a list of three, index 5 gives the third. An empty list has no last entry, which is why
// Validate refuses one.
const auto& OrLast(const auto& list, int index) { return list[std::min<size_t>(index, list.size() - 1)]; }

}  // namespace

void BoostPicture::Declare(Fields& f) { f("sprites", _sprites); }

void BoostPicture::Validate() const {
  Require(Owner().Find<Image>() && !_sprites.empty(), "needs sprites, and an Image on its object");
  for (const auto& levels : _sprites) {
    Require(!levels.empty() && std::ranges::none_of(levels, [](const auto& kinds) { return kinds.empty(); }),
            "no list of sprites may be empty");
  }
}

void BoostPicture::OnCreate() {
  Game().StageDecorationChange.Subscribe(this, [this] { Show(_level, _kind); });
}

void BoostPicture::Show(int level, int kind) {
  _level = level;
  _kind = kind;
  const int decoration = Game().StageDecoration() < std::ssize(_sprites) ? Game().StageDecoration() : 0;
  Owner().Find<Image>()->sprite = OrLast(OrLast(_sprites[decoration], level), kind);
}

void BoostTimer::Declare(Fields& f) {
  f("gauge", _gauge);
  f("timeText", _timeText);
  f("picture", _picture);
}

void BoostTimer::Start(float seconds, int level, int kind) {
  if (_picture) _picture->Show(level, kind);
  Owner().SetSiblingIndex(-1);
  Owner().SetActive(true);
  // An earlier drain must stop first, or its end would hide the icon during the new boost.
  Tween::KillAll(*_gauge);
  _gauge->fillAmount = 1;
  WriteTime(seconds);
  // The time is read off the gauge, so the drain has to be linear: half full of 90 seconds shows
  // 00:45.
  _gauge->FillTo(0, seconds)
      .Eased(Ease::Linear)
      .OnUpdate([this, seconds] { WriteTime(_gauge->fillAmount * seconds); })
      .OnComplete([this] { Owner().SetActive(false); });
}

void BoostTimer::WriteTime(float seconds) const {
  // 125 gives 2, 0 and 5, shown as 02:05. The minutes have one digit, so the time must stay under
  // ten minutes.
  const int whole = static_cast<int>(seconds);
  _timeText->SetText(TextBuilder()
                         .Append("0")
                         .Append(whole / 60 % 10)
                         .Append(":")
                         .Append(whole % 60 / 10)
                         .Append(whole % 10));
}
