/*
 * Runs a download on a thread of its own and lets the game look in on it. The constructor fills in
 * a `Transfer` and then starts the worker, which drives curl until the transfer ends or is
 * abandoned and sets `done` last. `finished()` checks that flag frame by frame. The destructor
 * abandons the transfer, wakes the worker and joins it.
 */
#include "platform/outside/http.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace quillby {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;

CURLM* newMulti() {
  // A function's static is set up once, so curl's global start happens before the first handle and
  // is not repeated.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// While the worker runs, the other thread touches only the two atomics and wakes `multi`; `body`
// and `error` belong to the worker until `done` is true.
struct HttpRequest::Transfer {
  std::string url;
  HttpLimits limits;
  std::string body;
  std::string error;
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{newMulti(), &curl_multi_cleanup};
  std::thread worker;

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.limits.bytes) {
      transfer.error = "The download is too large";
      // Taking fewer bytes than offered makes curl end the transfer with a write error; `run()`
      // then prefers the text set above to curl's own.
      return 0;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  void configure(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name server that does not answer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  CURLcode perform() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    if (!easy || !multi) {
      return CURLE_FAILED_INIT;
    }
    configure(easy.get());
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !abandoned) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &left);
    // An abandoned transfer may leave no message, and then counts as aborted.
    const CURLcode result = ending != nullptr ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy.get());
    return result;
  }

  void run() {
    if (const CURLcode result = perform(); result != CURLE_OK) {
      body.clear();
      error = url + ": " + (error.empty() ? curl_easy_strerror(result) : error);
    }
    // Set last: whoever sees it true also sees the finished `body` and `error`.
    done = true;
  }
};

HttpRequest::HttpRequest(std::string url, HttpLimits limits)
    : transfer_(std::make_unique<Transfer>()) {
  transfer_->url = std::move(url);
  transfer_->limits = limits;
  transfer_->worker = std::thread(&Transfer::run, transfer_.get());
  ++alive_;
}

HttpRequest::~HttpRequest() {
  // Set before the wake-up, or the worker could find it false and poll for up to another second.
  transfer_->abandoned = true;
  curl_multi_wakeup(transfer_->multi.get());
  transfer_->worker.join();
  --alive_;
}

bool HttpRequest::isDone() const {
  return transfer_->done;
}

Routine HttpRequest::finished() const {
  do {
    co_await realSeconds(0);
  } while (!isDone());
}

const std::string& HttpRequest::error() const {
  return transfer_->error;
}

const std::string& HttpRequest::body() const {
  return transfer_->body;
}

}  // namespace quillby
