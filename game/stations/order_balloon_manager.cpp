/*
 * Places, fills and shows the balloons for the customer's order, the car's order and "no seat". An
 * order becomes rich text, one sprite tag and count per line, and the frame's height follows from
 * the lines written. The sprite numbers depend on the current stage through IconShift, so
 * ChangeSpriteAsset has to keep the texts' sprite sets in step with the stage.
 */
#include "game/stations/order_balloon_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/director/game_manager.h"
#include "game/stations/order.h"
#include "game/stations/show_only.h"

void OrderBalloon::Declare(Fields& f) {
  f("object", object);
  f("text", text);
  f("frame", frame);
  f("oneLineHeight", oneLineHeight);
}

void OrderBalloon::Write(const Order& order, int iconShift) const {
  fmt::memory_buffer lines;
  for (const Order::Line& line : order.Lines()) {
    if (line.type == ItemType::EmptyCup) continue;
    // The test is on the text so far, not on the line's index, so a skipped empty cup leaves no
    // blank line at the top.
    if (lines.size() > 0) lines.push_back('\n');
    fmt::format_to(std::back_inserter(lines), "<sprite={0}> {1}", static_cast<int>(line.type) - iconShift,
                   line.count);
  }
  text->SetText({lines.data(), lines.size()});
  // Newlines are counted in the finished text, so skipped lines add no height. Two written lines
  // hold one newline and give oneLineHeight plus one line's step. The height is set afresh, so
  // repeated writes don't pile up.
  const auto extraLines = static_cast<float>(std::count(lines.begin(), lines.end(), '\n'));
  if (frame) frame->size.y = oneLineHeight + extraLines * text->fontSize * text->lineSpacing;
}

void OrderBalloonManager::Declare(Fields& f) {
  f("customerOrder", _customerOrder);
  f("carOrder", _carOrder);
  f("noSeat", _noSeat);
  f("stageSpriteAssets", _stageSpriteAssets);
  f("localPosition", _localPosition);
}

void OrderBalloonManager::Validate() const {
  Require(_customerOrder.object && _customerOrder.text && _carOrder.object && _carOrder.text,
          "needs an object and a text for customerOrder and for carOrder");
}

void OrderBalloonManager::OnCreate() {
  Singletons::orderBalloonManager = Instance();
  StartRoutine(ShowForOneFrame());
}

// Behind the loading screen, so that their first real showing costs nothing.
Routine OrderBalloonManager::ShowForOneFrame() {
  _customerOrder.SetShown(true);
  _carOrder.SetShown(true);
  for (Object* object : _noSeat) object->SetActive(true);
  // The balloons must stay active across a frame to be drawn at all; hiding them at once would
  // undo the warm-up.
  co_await NextFrame();
  InActiveCustomerOrder();
  InActiveCarOrder();
  InActiveNoSeatBalloon();
}

void OrderBalloonManager::ChangeSpriteAsset(int stageIndex) {
  // A stage without a sprite set of its own leaves the present one in place.
  if (stageIndex < 0 || stageIndex >= std::ssize(_stageSpriteAssets)) return;
  _customerOrder.text->sprites = _stageSpriteAssets[stageIndex];
  _carOrder.text->sprites = _stageSpriteAssets[stageIndex];
}

void OrderBalloonManager::SetOrder(const OrderBalloon& balloon, Vec3 position, const Order& order) const {
  balloon.object->SetPosition(position + _localPosition);
  // At stage 2 the shift is 2 * 2 + 1 = 5, so a kind of value 6 is written as sprite 1.
  balloon.Write(order, IconShift(Game().StageIndex()));
}

void OrderBalloonManager::SetCustomerOrderText(const Order& order) const {
  _customerOrder.Write(order, IconShift(Game().StageIndex()));
}

void OrderBalloonManager::SetCarOrderText(const Order& order) const {
  _carOrder.Write(order, IconShift(Game().StageIndex()));
}

void OrderBalloonManager::ActiveNoSeatBalloon(Vec3 position) const {
  for (Object* object : _noSeat) {
    object->SetPosition(position + _localPosition);
    object->SetActive(true);
  }
}

void OrderBalloonManager::InActiveNoSeatBalloon() const { HideAll(_noSeat); }
