#pragma once

#include <cstddef>
#include <vector>

// A member's place in one roster. It must leave before it is destroyed.
class RosterSeat {
 public:
  bool IsTaken() const { return _index != kNone; }

 private:
  template <class>
  friend class Roster;
  static constexpr size_t kNone = ~size_t{0};
  size_t _index = kNone;
};

// Those who take part in something, in the order they joined: typically the enabled components of one
// kind. Joining and leaving take constant time and are safe in the middle of ForEach.
template <class T>
class Roster {
 public:
  void Join(T& member, RosterSeat& seat) {
    if (seat.IsTaken()) return;
    if (_vacant > _entries.size() / 2) CloseGaps();
    seat._index = _entries.size();
    _entries.push_back({&member, &seat});
  }

  void Leave(RosterSeat& seat) {
    if (!seat.IsTaken()) return;
    _entries[seat._index] = {};
    seat._index = RosterSeat::kNone;
    ++_vacant;
  }

  size_t Size() const { return _entries.size() - _vacant; }

  // Skips those who leave meanwhile; those who join meanwhile wait for the next round.
  void ForEach(auto visit) {
    CloseGaps();
    ++_depth;
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
      if (T* member = _entries[i].member) visit(*member);
    }
    --_depth;
  }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSeat* seat = nullptr;
  };

  void CloseGaps() {
    if (_vacant == 0 || _depth > 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < _entries.size(); ++i) _entries[i].seat->_index = i;
    _vacant = 0;
  }

  std::vector<Entry> _entries;
  size_t _vacant = 0;
  int _depth = 0;
};
