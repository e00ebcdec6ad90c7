/*
 * Hands one function to waiting threads, runs part 0 of it on the calling thread, and returns once
 * the busy count is back to zero.
 */
#include "platform/render/crew.h"

namespace quillby {

Crew::Crew(int size) {
  for (int part = 1; part < size; ++part) {
    threads_.emplace_back([this, part](const std::stop_token& stop) { serve(stop, part); });
  }
}

Crew::~Crew() {
  for (std::jthread& thread : threads_) {
    thread.request_stop();
  }
  threads_.clear();
}

void Crew::run(const std::function<void(int)>& work) {
  {
    const std::scoped_lock lock(mutex_);
    work_ = &work;
    busy_ = static_cast<int>(threads_.size());
    ++round_;
  }
  start_.notify_all();
  work(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void Crew::serve(const std::stop_token& stop, int part) {
  std::uint64_t seen = 0;
  while (true) {
    const std::function<void(int)>* work = nullptr;
    {
      std::unique_lock lock(mutex_);
      // Comparing rounds lets a thread that missed the notification still take the work, and the
      // wait is false only when a stop is asked for with no new round.
      if (!start_.wait(lock, stop, [&] { return round_ != seen; })) {
        return;
      }
      seen = round_;
      work = work_;
    }
    (*work)(part);
    {
      const std::scoped_lock lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

}  // namespace quillby
