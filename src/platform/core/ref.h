#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace quillby {

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 protected:
  Tracked();
  /// Makes every `Ref` taken so far read as empty.
  void dropRefs() { ++slots()[slot_].generation; }

 private:
  template <class T>
  friend class Ref;

  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
  };

  static std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
  }
  [[noreturn]] static void failEmpty(const std::type_info& type);

  std::uint32_t slot_;
};

/// A handle that does not own its target and reads as empty once the target is gone. Using an
/// empty one throws `Failure`. A field may be a `Ref` to a class that is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    if (const Tracked* tracked = target) {
      slot_ = tracked->slot_;
      generation_ = Tracked::slots()[slot_].generation;
    }
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  explicit operator bool() const { return Tracked::slots()[slot_].generation == generation_; }
  [[nodiscard]] T* get() const {
    return *this ? static_cast<T*>(Tracked::slots()[slot_].target) : nullptr;
  }
  T& operator*() const {
    if (!*this) {
      Tracked::failEmpty(typeid(T*));
    }
    return *static_cast<T*>(Tracked::slots()[slot_].target);
  }
  T* operator->() const { return &**this; }

  /// Equal when both point at the same living target, or both are empty.
  friend bool operator==(const Ref& a, const Ref& b) {
    return (a.slot_ == b.slot_ && a.generation_ == b.generation_) || (!a && !b);
  }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace quillby
