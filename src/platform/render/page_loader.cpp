/*
 * Reads atlas pages into pixels on a background thread, while callers queue requests and collect
 * results. A queued page moves from wanted_ through inHand_ to ready_, all guarded by mutex_,
 * which is let go while the file is read. A failed read travels the same way, with its error set
 * and no pixels.
 */
#include "platform/render/page_loader.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/image_codec.h"
#include "platform/render/surface.h"

namespace quillby {
namespace {

constexpr int kWhole = 8;

PagePixels fromSurface(int page, PageForm form, const SDL_Surface& surface) {
  PagePixels read{.page = page, .form = form, .width = surface.w, .height = surface.h};
  read.pixels.resize(static_cast<std::size_t>(surface.w) * surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                    SDL_PIXELFORMAT_ARGB8888, read.pixels.data(), surface.w * 4);
  return read;
}

}  // namespace

PageLoader::PageLoader() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

PageLoader::~PageLoader() {
  // The join comes from thread_, which is declared last and so destroyed first, while the mutex
  // and queues it uses still exist.
  thread_.request_stop();
  wake_.notify_all();
}

void PageLoader::want(std::vector<int> pages, PageForm form) {
  {
    const std::scoped_lock lock(mutex_);
    wanted_.assign(pages.begin(), pages.end());
    form_ = form;
  }
  wake_.notify_all();
}

std::optional<PagePixels> PageLoader::takeReady() {
  const std::scoped_lock lock(mutex_);
  if (ready_.empty()) {
    return std::nullopt;
  }
  PagePixels first = std::move(ready_.front());
  ready_.erase(ready_.begin());
  return first;
}

PagePixels PageLoader::takeNow(int page, PageForm form) {
  std::unique_lock lock(mutex_);
  // Taken off the queue first, so that the thread cannot begin it while this call waits.
  std::erase(wanted_, page);
  // A page in hand in another form is waited for too, but is then left in ready_ and the page is
  // read here.
  done_.wait(lock, [&] { return inHand_ != page; });
  const auto done = std::ranges::find_if(
      ready_, [&](const PagePixels& each) { return each.page == page && each.form == form; });
  if (done != ready_.end()) {
    PagePixels found = std::move(*done);
    ready_.erase(done);
    return found;
  }
  lock.unlock();
  return read(page, form);
}

PagePixels PageLoader::read(int page, PageForm form) {
  const auto file = pageFile(page, form.halfSize);
  const Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    return {.page = page,
            .form = form,
            .error = fmt::format("cannot read {}: {}", file.string(), SDL_GetError())};
  }
  if (form.eighths >= kWhole) {
    return fromSurface(page, form, *loaded);
  }
  const Surface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!plain) {
    return {.page = page, .form = form, .error = SDL_GetError()};
  }
  const auto* first = static_cast<const std::uint8_t*>(plain->pixels);
  const auto image = std::make_shared<const Image>(
      Image{plain->w, plain->h, {first, first + std::ptrdiff_t{plain->pitch} * plain->h}});
  // A page of 1000 by 600 at 4 eighths gets a limit of 500 and comes out 500 by 300.
  const auto shrunk =
      fitWithin(image, std::max(image->width, image->height) * form.eighths / kWhole);
  return fromSurface(page, form, *surfaceOf(*shrunk));
}

void PageLoader::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, stop, [this] { return !wanted_.empty(); });
    // A stop also ends the wait when the queue is empty, so it is checked before front().
    if (stop.stop_requested()) {
      return;
    }
    const int page = wanted_.front();
    const PageForm form = form_;
    wanted_.pop_front();
    inHand_ = page;
    lock.unlock();
    PagePixels pixels = read(page, form);
    lock.lock();
    // Cleared and pushed under one lock, so that takeNow cannot see the page out of hand but not
    // yet in ready_.
    inHand_.reset();
    ready_.push_back(std::move(pixels));
    done_.notify_all();
  }
}

}  // namespace quillby
