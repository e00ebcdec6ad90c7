#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace quillby {
namespace {

using logging::Level;

/// Fails any test during which the game logged a failure. A test that provokes one on purpose
/// takes it from the log.
class FailureListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    logging::take(Level::Warning);
    logging::take(Level::Error);
  }

  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    for (const std::string& line : logging::take(Level::Failure)) {
      ADD_FAILURE() << "The game logged a failure: " << line;
    }
  }
};

}  // namespace
}  // namespace quillby

// The desktop's message bus library keeps a buffer for the life of the process once SDL has asked
// it about a window.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new quillby::FailureListener);
  return RUN_ALL_TESTS();
}
