#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Velquin::Util::Quadtree {

// A cell of a PointTree. Only those of the last depth hold items, each at most once.
template <class T>
class PointNode {
 public:
  static constexpr int CHILD_NODE_SIZE = 4;

  PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
      : Center(center),
        Size(size, 0),
        _depthSelf(depth),
        _depthLimit(depthLimit),
        _boundLeftBottom(center - size * 0.5f),
        _boundRightTop(center + size * 0.5f) {
    CreateChildNodes();
  }

  bool IsLastDepth() const { return _depthSelf >= _depthLimit; }
  // Edges count as inside.
  bool InBound(Vec2 pos) const { return glm::clamp(pos, _boundLeftBottom, _boundRightTop) == pos; }

  void CreateChildNodes() {
    _childNodes.clear();
    for (int i = 0; i < CHILD_NODE_SIZE && !IsLastDepth(); ++i) {
      const Vec2 side(i % 2 ? 1 : -1, i / 2 ? 1 : -1);
      _childNodes.emplace_back(Center + side * Vec2(Size) / 4.0f, Vec2(Size) / 2.0f, _depthSelf + 1,
                               _depthLimit);
    }
  }

  void Add(const T& t, Vec2 pos) {
    PointNode* leaf = LeafAt(pos);
    if (!leaf)
      return Log::Error("[Velquin.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.2f}, {:.2f})",
                        pos.x, pos.y);
    leaf->Remove(t);
    leaf->_dataSet.push_back({t, pos});
  }

  void Remove(const T& t) {
    std::erase_if(_dataSet, [&t](const Data& data) { return data.Target == t; });
    for (PointNode& child : _childNodes) child.Remove(t);
  }

  // Searches only the cell under `pos`, so a closer item next door is not found.
  bool TryGetNearby(Vec2 pos, T& value) {
    const PointNode* leaf = LeafAt(pos);
    const auto distance = [pos](const Data& data) { return glm::dot(data.Pos - pos, data.Pos - pos); };
    const bool isFound = leaf && !leaf->_dataSet.empty();
    value = isFound ? std::ranges::min_element(leaf->_dataSet, {}, distance)->Target : T{};
    return isFound;
  }

  // Gives back every cell and item; the cells come back when they are next needed.
  void Clear() {
    _childNodes = {};
    _dataSet = {};
  }

  Vec2 Center;
  Vec3 Size;

 private:
  struct Data {
    T Target;
    Vec2 Pos;
  };

  PointNode* LeafAt(Vec2 pos) {
    if (IsLastDepth()) return this;
    if (_childNodes.empty()) CreateChildNodes();
    const auto child =
        std::ranges::find_if(_childNodes, [pos](const PointNode& node) { return node.InBound(pos); });
    return child == _childNodes.end() ? nullptr : child->LeafAt(pos);
  }

  int _depthSelf;
  int _depthLimit;
  Vec2 _boundLeftBottom;
  Vec2 _boundRightTop;
  std::vector<Data> _dataSet;
  std::vector<PointNode> _childNodes;
};

// Files items under points of a fixed rectangle, in a quadtree of fixed depth. Items are told apart by ==.
template <class T>
class PointTree {
 public:
  PointTree(Vec2 center, Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

  void Add(const T& t, Vec2 pos) { _rootNode.Add(t, pos); }
  void Remove(const T& t) { _rootNode.Remove(t); }
  void Clear() { _rootNode.Clear(); }
  bool TryGetNearby(Vec2 pos, T& value) { return _rootNode.TryGetNearby(pos, value); }

 private:
  PointNode<T> _rootNode;
};

}  // namespace Velquin::Util::Quadtree
