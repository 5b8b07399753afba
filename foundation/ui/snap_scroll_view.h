#pragma once

#include <optional>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/ui/scroll_view.h"

namespace Velquin::UI {

// A row of equally wide items that always comes to rest with one of them in the middle. The row needs half of
// the spare width as padding at each end.
class SnapScrollView : public ScrollView {
 public:
  SnapScrollView();
  void Declare(Fields& f) override;
  void Validate() const override;

  void Init();
  bool IsInited() const { return _isInited; }
  // After Init, and whenever the items change.
  void ResetItemNormals();
  int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

  int ItemIndex() const { return _itemIndex; }
  void SetItemIndex(int index);
  // An index out of range is ignored.
  void GoItemPos(int itemIndex, bool immediate);

  Ref<Row> HLG_Contents;
  Ref<Widget> RTF_Item;
  bool DragLock = false;
  Event<> OnBeginScrollEvent;
  Event<> OnEndedScrollEvent;
  Event<int> OnChangeItemIndexEvent;

 private:
  void OnBeginDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  void OnMoved();
  void StartSnap();
  // Moves the view so that this move by itself starts no snap.
  void Place(float position);
  Routine Snap();
  Routine Glide(int itemIndex);
  Routine Slide(float from, float to, float seconds);

  Curve _curve = Curve::Linear();
  // Coasting this slowly, it snaps; let go more slowly than the threshold, it snaps at once.
  float _snapLimitVelocity = 0;
  float _snapLimitDuration = 0;
  float _snapThreshold = 10;

  float _itemWidth = 0;
  float _spacing = 0;
  float _padding = 0;
  std::vector<float> _itemNormlas;
  int _itemIndex = 0;
  bool _isInited = false;
  bool _isOnDrag = false;
  RoutineHandle _coSnap;
  // Where the content was put by a jump or by a snap's last step. Movement is reported at the end of the
  // frame, when that snap may be over already: a report of this very place is no reason to snap again.
  std::optional<Vec2> _placedAt;
};

}  // namespace Velquin::UI
