#pragma once

namespace quillby {

/// Discards standard error while it lives, unless the log is verbose. The system's sound and
/// display libraries print their own complaints when they find no device, which the game then
/// reports in its own words.
class Hush {
 public:
  Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush();

 private:
  int saved_;
};

}  // namespace quillby
