#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/tween/curve.h"
#include "engine/ui/image.h"

namespace Velquin::UI {

// One icon of a burst. Each property does nothing, and reads as zero, without the component behind it.
class CurrencyParticle : public Component {
 public:
  void Declare(Fields& f) override;

  // Parks it: far off the screen, clear and free.
  void Init();
  void Use() { _isUsed = true; }
  bool IsUsed() const { return _isUsed; }

  Vec2 AnchoredPosition() const { return _rectTransform ? _rectTransform->AnchoredPosition() : Vec2{}; }
  Vec2 SizeDelta() const { return _rectTransform ? _rectTransform->size : Vec2{}; }
  Vec3 LocalScale() const { return _rectTransform ? _rectTransform->Owner().LocalScale() : Vec3{}; }
  Asset<Sprite> IconSprite() const { return _icon ? _icon->sprite : nullptr; }
  float Alpha() const { return _group ? Saturate(_group->alpha) : 0; }
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  void SetLocalScale(Vec3 scale);
  void SetIconSprite(const Asset<Sprite>& sprite);
  void SetAlpha(float alpha);

 private:
  Ref<Widget> _rectTransform;
  Ref<Image> _icon;
  Ref<CanvasGroup> _group;
  bool _isUsed = false;
};

// Shows a gain as icons that burst from one point, wait for the slowest, and fly into a counter.
class CurrencyEffector : public Component {
 public:
  // With the shortest and the longest flight to the counter, as those begin; (0, 0) if no icon was free.
  using OnPlayAbsorb = Callback<void(float minAbsorbTime, float maxAbsorbTime)>;

  void Declare(Fields& f) override;
  void Validate() const override;

  // Fills the pool. Call it before anything else.
  void Init();
  void GeneratePartial(int count);
  // Stops every burst, without its callback or events.
  void HideAllParticle();

  // In pixels.
  void SetSpreadPoint_FromUI(Vec3 worldPosition);
  void SetAbsorbPoint_FromUI(Vec3 worldPosition);

  // Without a sprite the icons keep the look they had. A count below 1 does nothing at all.
  void Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count, const OnPlayAbsorb& onPlayAbsorb,
            const Widget* spreadPoint = nullptr);
  void Play(int count, const OnPlayAbsorb& onPlayAbsorb, const Widget* spreadPoint = nullptr) {
    Play(nullptr, {}, count, onPlayAbsorb, spreadPoint);
  }

  // For each icon that lands.
  Event<> OnAbsorbParticle;

 private:
  struct SpreadInfo {
    Ref<CurrencyParticle> Partial;
    Vec2 TargetPoint;
    float SpraedTimeLength;
    float AbsorbDist;
  };

  // The numbers of the way out or the way in.
  struct Leg {
    void Declare(Fields& f);

    float minTimeLength;
    float maxTimeLength;
    float endScale;
    Curve moveCurve = Curve::Linear();
    Curve scaleCurve = Curve::Linear();
    Ref<Widget> centerPoint;
  };

  std::vector<SpreadInfo> Plan(int count);
  void Search(int checks, int count, float& angle, std::vector<SpreadInfo>& plan);
  Routine Burst(std::vector<SpreadInfo> plan, OnPlayAbsorb onPlayAbsorb);
  static Routine Fly(Ref<CurrencyParticle> particle, Vec2 to, float seconds, float startScale,
                     const Leg& leg);
  Routine Absorb(Ref<CurrencyParticle> particle, float seconds);

  int _particleCount = 100;
  bool _autoGenerate = true;
  int _autoGenerateCount = 50;
  int _autoGenerateMaxCount = 300;
  Ref<CurrencyParticle> _particleOrigin;
  std::vector<Ref<CurrencyParticle>> _particleList;
  float _spread_MinDistance = 30;
  float _spread_MaxDistance = 130;
  float _spread_StartScale = 0.7f;
  Leg _spread{0.2f, 0.45f, 0.7f};
  Leg _absorb{0.3f, 0.7f, 1};
  int _lastUsedPartialIndex = 0;
  RandomStream _random;
};

}  // namespace Velquin::UI
