#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace quillby {

/// An X server without a screen, which is this process's display while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const std::string descriptor = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x1024x24",
             "-noreset", nullptr);
      _exit(1);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
      name += digit;
    }
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
  }

  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_;
};

/// Waits in real time, for half a minute at most.
inline bool eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 3000 && !condition(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

}  // namespace quillby
