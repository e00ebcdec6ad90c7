#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quillby {

/// The size at which the atlas pages are drawn: which of the two baked files, and how much that is
/// shrunk further when it is read.
struct PageForm {
  bool halfSize = false;
  /// Eighths of the file's size, from 1 to 8.
  int eighths = 8;
  bool operator==(const PageForm&) const = default;
};

/// The pixels of one page, ready to be copied into a texture: rows from the top, each pixel a
/// 32-bit number with alpha, red, green and blue from the highest byte down.
struct PagePixels {
  int page = 0;
  PageForm form;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  /// Why there are none.
  std::string error;
};

/// Reads the atlas pages, one at a time, on a thread of its own. The thread only turns files into
/// pixels: textures are made by the caller, between frames.
class PageLoader {
 public:
  PageLoader();
  PageLoader(const PageLoader&) = delete;
  PageLoader& operator=(const PageLoader&) = delete;
  /// Waits for the page in hand, if any, and stops the thread.
  ~PageLoader();

  /// Reads these pages in this order, in place of those asked for before and not begun.
  void want(std::vector<int> pages, PageForm form);
  /// A page that has been read, if there is one.
  std::optional<PagePixels> takeReady();
  /// The page, now: from the thread when it has it in hand or done, else read on this thread.
  PagePixels takeNow(int page, PageForm form);

  /// Reads one page on the calling thread.
  static PagePixels read(int page, PageForm form);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  std::deque<int> wanted_;
  PageForm form_;
  std::optional<int> inHand_;
  std::vector<PagePixels> ready_;
  std::jthread thread_;
};

}  // namespace quillby
