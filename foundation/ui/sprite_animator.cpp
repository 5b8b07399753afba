/*
 * Sprites and names are parallel lists, paired by index. Lookup and sorting rely on that pairing,
 * while playback walks the sprites alone, in list order, so a sort also changes the animation.
 * Playing runs as one named routine that sets the sprite on whichever of the two targets is
 * present.
 */
#include "foundation/ui/sprite_animator.h"

#include <algorithm>

#include "foundation/util/coroutine_util.h"
#include "foundation/util/ui_extensions.h"

namespace Velquin::Util {

void SpriteImport::SpriteInfo::Declare(Fields& f) {
  f("name", name);
  f("scale_x", scale_x);
  f("scale_y", scale_y);
}

void SpriteImport::Declare(Fields& f) {
  f("sprites", m_Sprites);
  f("names", m_Names);
  f("spriteInfoList", m_SpriteInfoList);
}

Asset<Sprite> SpriteImport::GetSprite(std::string_view name) const {
  const auto index = static_cast<size_t>(std::ranges::find(m_Names, name) - m_Names.begin());
  // An unknown name gives an index equal to the name count and so no sprite; the second test
  // covers a sprite list shorter than the names.
  return index < m_Names.size() && index < m_Sprites.size() ? m_Sprites[index] : nullptr;
}

void SpriteImport::Sort() {
  const bool ascending = !_ascendingSymbol.value_or(false);
  _ascendingSymbol = ascending;
  // Gives each name a partner, if only an empty one. Sprites beyond the last name are not sorted
  // and stay at the end.
  m_Sprites.resize(std::max(m_Sprites.size(), m_Names.size()));
  std::vector<std::pair<std::string, Asset<Sprite>>> entries;
  for (size_t i = 0; i < m_Names.size(); ++i) entries.emplace_back(m_Names[i], m_Sprites[i]);
  std::ranges::stable_sort(entries, [ascending](const auto& a, const auto& b) {
    return ascending ? a.first < b.first : b.first < a.first;
  });
  for (size_t i = 0; i < entries.size(); ++i) std::tie(m_Names[i], m_Sprites[i]) = entries[i];
}

void SpriteAnimator::Declare(Fields& f) {
  SpriteImport::Declare(f);
  f("setNativeSize", m_SetNativeSize);
  f("loop", m_Loop);
  f("playOnAwake", playOnAwake);
  f("image", m_Image);
  f("renderer", m_Renderer);
  f("interval", m_Interval);
}

void SpriteAnimator::OnEnable() {
  if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
  // Two routines at once would overwrite each other's sprites.
  StopRoutine("Co_Sprite");
  StartRoutine("Co_Sprite", Co_Sprite(inLoop));
}

Routine SpriteAnimator::Co_Sprite(bool inLoop) {
  do {
    const int64_t lapBegan = Time::Frame();
    for (size_t i = 0; i < m_Sprites.size(); ++i) {
      if (m_Image) m_Image->sprite = m_Sprites[i];
      if (m_Image && m_SetNativeSize) UIBehaviourExtensions::SetNativeOrMinSize(*m_Image, {});
      if (m_Renderer) m_Renderer->sprite = m_Sprites[i];
      co_await CoroutineUtil::WaitForSeconds(m_Interval);
    }
    // If a whole lap passed within one frame, as with an empty list, this wait hands control back;
    // otherwise a loop could spin without ever letting the frame end.
    if (inLoop && Time::Frame() == lapBegan) co_await NextFrame();
  } while (inLoop && !m_Sprites.empty());
}

}  // namespace Velquin::Util
