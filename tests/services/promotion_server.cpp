/*
 * Answers GET requests on background threads from two maps that a test can change while it runs,
 * and records each name asked for, found or not. One mutex guards the maps and the request list.
 * The constructor returns once the listener runs, and the destructor goes through stop().
 */
#include "services/promotion_server.h"

#include <httplib.h>

namespace quillby {

struct PromotionServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> redirects;
  std::vector<std::string> requests;
};

PromotionServer::PromotionServer() : state_(std::make_unique<State>()) {
  state_->server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    // This wait comes before the lock, so put() and takeRequests() still work while answers are
    // held back. A held request is not recorded yet.
    while (stalled) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::scoped_lock lock(state_->mutex);
    const std::string& name = state_->requests.emplace_back(request.matches[1]);
    // A redirect wins over a file of the same name.
    if (state_->redirects.contains(name)) {
      response.set_redirect(state_->redirects[name]);
    } else if (state_->files.contains(name)) {
      response.set_content(state_->files[name], "application/octet-stream");
    } else {
      response.status = 404;
    }
  });
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) {
    std::this_thread::yield();
  }
}

PromotionServer::~PromotionServer() {
  stop();
}

void PromotionServer::stop() {
  // Handlers that are still waiting must be let go first, or the join below would not end.
  stalled = false;
  if (state_->listener.joinable()) {
    state_->server.stop();
    state_->listener.join();
  }
}

std::string PromotionServer::url(const std::string& name) const {
  return fmt::format("http://127.0.0.1:{}/{}", state_->port, name);
}

void PromotionServer::put(const std::string& name, std::string bytes) {
  const std::scoped_lock lock(state_->mutex);
  state_->files[name] = std::move(bytes);
}

void PromotionServer::redirect(const std::string& name, std::string to) {
  const std::scoped_lock lock(state_->mutex);
  state_->redirects[name] = std::move(to);
}

std::vector<std::string> PromotionServer::takeRequests() {
  const std::scoped_lock lock(state_->mutex);
  return std::exchange(state_->requests, {});
}

}  // namespace quillby
