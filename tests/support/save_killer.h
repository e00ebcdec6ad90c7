#pragma once

#include <cstdint>

namespace quillby {

/// Counts, frame by frame, the writes and flushes that saves make to disk, and can kill this
/// process at a chosen one of them, as a power cut or a killed game would stop it. While it lives,
/// every save file that is opened goes through it. One may live at a time.
class SaveKiller {
 public:
  SaveKiller();
  SaveKiller(const SaveKiller&) = delete;
  SaveKiller& operator=(const SaveKiller&) = delete;
  ~SaveKiller();

  /// Kills the process just before the `write`th write or flush of frame `frame`, both counted from
  /// 1; at the end of that frame when it makes fewer, or when `write` is 0.
  void arm(std::int64_t frame, int write);
  /// Ends the frame, which must have been saved. Kills the process when it is the armed frame.
  void frameEnded();

  /// The frame under way.
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  [[nodiscard]] int writesThisFrame() const { return writes_; }

  /// Called by the files for every write or flush.
  void aboutToWrite();

 private:
  std::int64_t frame_ = 1;
  int writes_ = 0;
  std::int64_t armedFrame_ = 0;
  int armedWrite_ = 0;
};

}  // namespace quillby
