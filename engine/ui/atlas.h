#pragma once

#include <map>
#include <tuple>
#include <vector>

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
  // Between frames: frees the large pictures that are no more, and starts the page afresh if it has run full,
  // at its full size if it runs full again straight after.
  void MakeRoom();

 private:
  // A picture's slot and generation, and how often it was halved.
  using Key = std::tuple<uint32_t, uint32_t, int>;

  // A stretch of the skyline: the top edge of what the page holds, left to right.
  struct Segment {
    int x;
    int y;
    int width;
  };

  Place Share(const Bitmap& framed);
  Place Single(const Key& key, const Bitmap& bitmap);

  int _pageHeight;
  GpuName _page;
  std::map<Key, GpuName> _singles;
  std::map<Key, Place> _places;
  std::vector<Segment> _skyline;
  bool _hasRunFull = false;
  bool _hasStartedAfresh = false;
};
