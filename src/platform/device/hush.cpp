/*
 * Points standard error at /dev/null for the object's lifetime, then restores it from a saved
 * duplicate.
 */
#include "platform/device/hush.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace quillby {

Hush::Hush() : saved_(dup(STDERR_FILENO)) {
  if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
    // Without a duplicate there would be no way back, so nothing is redirected then.
    if (saved_ >= 0 && !logging::isVerbose()) {
      dup2(sink, STDERR_FILENO);
    }
    close(sink);
  }
}

Hush::~Hush() {
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
}

}  // namespace quillby
