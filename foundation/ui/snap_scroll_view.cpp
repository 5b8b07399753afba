/*
 * Init measures one item and listens for movement, then ResetItemNormals works out the scroll
 * position, 0 to 1, that centres each item. A drag stops any snap; its release snaps at once if
 * slow, or else lets the view coast until OnMoved finds it slow enough. Snap, Glide and jumps all
 * pick their goals from _itemNormlas. _isOnDrag, _coSnap and _placedAt keep OnMoved from starting
 * a snap at the wrong time.
 */
#include "foundation/ui/snap_scroll_view.h"

#include <algorithm>

#include "foundation/tween/poses.h"

namespace Velquin::UI {

SnapScrollView::SnapScrollView() {
  horizontal = true;
  vertical = false;
}

void SnapScrollView::Declare(Fields& f) {
  ScrollView::Declare(f);
  f("HLG_Contents", HLG_Contents);
  f("RTF_Item", RTF_Item);
  f("curve", _curve);
  f("snapLimitVelocity", _snapLimitVelocity);
  f("snapLimitDuration", _snapLimitDuration);
  f("snapThreshold", _snapThreshold);
}

void SnapScrollView::Validate() const {
  ScrollView::Validate();
  Require(static_cast<bool>(RTF_Item), "needs RTF_Item");
}

void SnapScrollView::Init() {
  if (std::exchange(_isInited, true)) return;
  _itemWidth = RTF_Item->size.x;
  _padding = (PlacementOf(Owner()).rect.Size().x - _itemWidth) / 2;
  _spacing = HLG_Contents ? HLG_Contents->spacing : 0;
  onValueChanged.Subscribe(this, [this](Vec2) { OnMoved(); });
}

// A coasting view stops dead once it is slower than one unit a second, so a limit below that lets it stop
// where it is.
void SnapScrollView::OnMoved() {
  // The noted place is used up by the first report, whether it matches or not, so it can hold back
  // one snap at most.
  if (std::exchange(_placedAt, std::nullopt) == content->AnchoredPosition()) return;
  if (!_coSnap.IsRunning() && !_isOnDrag && std::abs(velocity.x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::ResetItemNormals() {
  // The row is laid out first, because the content's width is measured next.
  if (HLG_Contents) HLG_Contents->Arrange();
  const float width = content->Size().x, step = _itemWidth + _spacing;
  const float travel = width - PlacementOf(Owner()).rect.Size().x;
  // There is one gap fewer than items, hence the added spacing. With a view of 500, items of 300,
  // spacing 20 and padding 100, three items make 1140: (1140 - 200 + 20) / 320 = 3. Travel is 640,
  // so the positions are 0, 0.5 and 1. A single item leaves no travel and gets 0 instead of a
  // division by zero.
  const long count = step > 0 ? std::lround((width - 2 * _padding + _spacing) / step) : 0;
  _itemNormlas.clear();
  for (long i = 0; i < count; ++i) _itemNormlas.push_back(travel > 0 ? i * step / travel : 0);
}

void SnapScrollView::SetItemIndex(int index) {
  // Stored before the event is raised, so a listener that reads ItemIndex() gets the new value.
  if (std::exchange(_itemIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
  if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
  if (!immediate) return void(StartRoutine(Glide(itemIndex)));
  Place(_itemNormlas[itemIndex]);
  SetItemIndex(itemIndex);
}

void SnapScrollView::OnBeginDrag(const Touch& touch) {
  if (DragLock) return;
  OnBeginScrollEvent.Raise();
  _isOnDrag = true;
  _coSnap.Stop();
  _coSnap = {};
  ScrollView::OnBeginDrag(touch);
}

// A lock set during a drag leaves the drag on: the finger still moves the view, and its release is ignored.
void SnapScrollView::OnEndDrag(const Touch& touch) {
  if (DragLock) return;
  _isOnDrag = false;
  ScrollView::OnEndDrag(touch);
  // With a threshold of 10, speeds from -10 up to but not including 10 snap here; anything faster
  // is left to OnMoved.
  if (velocity.x >= -_snapThreshold && velocity.x < _snapThreshold) StartSnap();
}

void SnapScrollView::StartSnap() {
  // Snap takes the nearest entry unchecked, so the list must not be empty.
  if (!_itemNormlas.empty()) _coSnap = StartRoutine(Snap());
}

void SnapScrollView::Place(float position) {
  SetNormalizedPosition({position, 0});
  _placedAt = content->AnchoredPosition();
}

Routine SnapScrollView::Snap() {
  const float from = NormalizedPosition().x;
  // From 0.3 among 0, 0.5 and 1 this picks 0.5; on a tie the earlier item wins. The index is
  // announced before the slide, while Glide announces it on arrival.
  const auto nearest =
      std::ranges::min_element(_itemNormlas, {}, [from](float at) { return std::abs(at - from); });
  const float to = *nearest;
  SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
  co_await Slide(from, to, _snapLimitDuration);
  // Slide has already arrived here, but Place also notes the spot, so the report that follows the
  // cleared handle starts no new snap.
  Place(to);
  _coSnap = {};
  OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::Glide(int itemIndex) {
  constexpr float kSeconds = 0.25f;
  // The current index may lie beyond a list that has since become shorter, hence the clamp.
  const float from = _itemNormlas[std::clamp(_itemIndex, 0, TotalItemCount() - 1)];
  co_await Slide(from, _itemNormlas[itemIndex], kSeconds);
  SetItemIndex(itemIndex);
}

Routine SnapScrollView::Slide(float from, float to, float seconds) {
  co_await Velquin::Util::SimpleTF::During(seconds, [&](float time) {
    SetNormalizedPosition({Lerp(from, to, _curve.Evaluate(time)), 0});
  });
  // Lands exactly on the goal, whatever value the curve ends on.
  SetNormalizedPosition({to, 0});
}

}  // namespace Velquin::UI
