#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace quillby {

/// A list of handlers, each of which ends with its owner. Handlers may subscribe and unsubscribe
/// while the event is being raised; those added meanwhile wait for the next time.
template <class... Args>
class Event {
 public:
  void subscribe(Tracked& owner, std::function<void(Args...)> handler) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
  }

  template <class Owner, class Base>
  void subscribe(Owner& owner, void (Base::*method)(Args...)) {
    subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void unsubscribe(Tracked& owner) {
    for (auto& entry : entries_) {
      if (entry->owner.get() == &owner) {
        entry->owner = nullptr;
      }
    }
  }

  void clear() {
    for (auto& entry : entries_) {
      entry->owner = nullptr;
    }
    entries_.clear();
  }

  void raise(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->owner) {
        entry->handler(args...);
      }
    }
  }

 private:
  struct Entry {
    Ref<Tracked> owner;
    std::function<void(Args...)> handler;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quillby
