#pragma once

#include <cstdint>

#include "platform/storage/folder_calls.h"

namespace quillby {

/// Counts, frame by frame, the writes and flushes that saves make to disk, and the links, renames
/// and removals of their files, and can kill this process at a chosen one of them, as a power cut
/// or a killed game would stop it. While it lives, every save file that is opened goes through it,
/// and so does every call on a save's folder. One may live at a time.
class SaveKiller : public FolderCalls {
 public:
  SaveKiller();
  ~SaveKiller() override;

  /// Kills the process just before the `write`th write or flush of frame `frame`, both counted from
  /// 1; at the end of that frame when it makes fewer, or when `write` is 0.
  void arm(std::int64_t frame, int write);
  /// Kills the process just before the `call`th link, rename or removal of frame `frame`, both
  /// counted from 1; at the end of that frame when it makes fewer.
  void armFolderCall(std::int64_t frame, int call);
  /// From now on links are refused, as a FAT folder refuses them.
  void refuseLinks() { linksRefused_ = true; }
  /// Ends the frame, which must have been saved. Kills the process when it is the armed frame.
  void frameEnded();

  /// The frame under way.
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  [[nodiscard]] int writesThisFrame() const { return writes_; }
  [[nodiscard]] int folderCallsThisFrame() const { return folderCalls_; }

  /// Called by the files for every write or flush.
  void aboutToWrite();

  int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int remove(const std::filesystem::path& file) override;

 private:
  void aboutToCallFolder();

  std::int64_t frame_ = 1;
  int writes_ = 0;
  int folderCalls_ = 0;
  std::int64_t armedFrame_ = 0;
  int armedWrite_ = 0;
  int armedFolderCall_ = 0;
  bool linksRefused_ = false;
};

}  // namespace quillby
