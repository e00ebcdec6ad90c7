#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillby {

/// The calls by which a save is copied and moved about in its folder. Each gives the error number
/// of its failure, or 0. Tests put their own in place, to refuse links as a FAT folder does, or to
/// stop the game just before one of them.
class FolderCalls {
 public:
  FolderCalls() = default;
  FolderCalls(const FolderCalls&) = delete;
  FolderCalls& operator=(const FolderCalls&) = delete;
  virtual ~FolderCalls() = default;

  /// A second name for `from`, which is not followed where it is a link.
  virtual int link(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int remove(const std::filesystem::path& file);
  /// Writes the folder's names to the disk, so that its links and renames last a power cut.
  virtual int flush(const std::filesystem::path& folder);
  /// The whole file, or nothing where it cannot be read.
  virtual std::optional<std::string> read(const std::filesystem::path& file);

  /// The calls in use.
  static FolderCalls& current();
  /// Puts `calls` in place until it is replaced; nullptr puts the system's own back.
  static void use(FolderCalls* calls);
};

}  // namespace quillby
