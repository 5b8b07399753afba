#pragma once

#include <map>
#include <tuple>

#include "engine/core/ref.h"
#include "engine/render/gpu.h"

class Bitmap;
class Picture;

// Puts pictures on the GPU as they are first drawn: the small ones side by side on one page, so that most of
// the UI is one draw, and the large ones each on its own.
class Atlas {
 public:
  struct Place {
    unsigned texture;
    Rect uv;
  };

  Atlas();
  // Null gives a white spot. A picture that is drawn far smaller than it is would glitter, so it can be had
  // at half its size, or a quarter.
  const Place& Find(const Picture* picture, int halvings);
  // Between frames: frees the large pictures that are no more, and starts the page afresh, at its full size,
  // if it has run full.
  void MakeRoom();

 private:
  // A picture's slot and generation, and how often it was halved.
  using Key = std::tuple<uint32_t, uint32_t, int>;

  Place Add(const Key& key, const Bitmap& framed);

  int _pageHeight;
  GpuName _page;
  std::map<Key, GpuName> _singles;
  std::map<Key, Place> _places;
  // Shelves of one height each: where the next picture goes.
  std::map<int, glm::ivec2> _shelves;
  int _usedHeight = 0;
  bool _hasRunFull = false;
};
