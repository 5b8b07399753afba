#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature>
class Callback;

// A copyable callable that never allocates: captures that do not fit are a compile error.
// Capture a Ref, not a pointer, to anything that may be destroyed before the call.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  static constexpr size_t kCapacity = 56;

  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>) Callback(F function)
      : _operations(&kOperationsOf<F>) {
    static_assert(sizeof(F) <= kCapacity, "capture less");
    static_assert(alignof(F) <= alignof(void*));
    new (_storage) F(std::move(function));
  }

  Callback(const Callback& other) { CopyFrom(other); }
  ~Callback() { Reset(); }

  Callback& operator=(const Callback& other) {
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }

  explicit operator bool() const { return _operations != nullptr; }

  // Must not be empty, and must outlive the call: run a copy of one that may be replaced meanwhile.
  Result operator()(Args... args) const { return _operations->call(_storage, std::forward<Args>(args)...); }

 private:
  struct Operations {
    Result (*call)(void*, Args&&...);
    void (*copy)(void* to, const void* from);
    void (*destroy)(void*);
  };

  template <class F>
  static constexpr Operations kOperationsOf{
      [](void* self, Args&&... args) {
        return static_cast<Result>((*static_cast<F*>(self))(std::forward<Args>(args)...));
      },
      [](void* to, const void* from) { new (to) F(*static_cast<const F*>(from)); },
      [](void* self) { static_cast<F*>(self)->~F(); }};

  void CopyFrom(const Callback& other) {
    _operations = other._operations;
    if (_operations) _operations->copy(_storage, other._storage);
  }

  void Reset() {
    if (const Operations* operations = std::exchange(_operations, nullptr)) operations->destroy(_storage);
  }

  const Operations* _operations = nullptr;
  alignas(void*) mutable std::byte _storage[kCapacity]{};
};

using Action = Callback<void()>;

// Empties `action` and then runs what it held, which is therefore free to store a successor.
inline void RunOnce(Action& action) {
  if (const Action taken = std::exchange(action, nullptr)) taken();
}
