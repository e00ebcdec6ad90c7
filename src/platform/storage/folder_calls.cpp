/*
 * Wraps system calls on files and folders, turning a failure into its error number. Callers go
 * through current, which gives the object set by use or else one built-in instance.
 */
#include "platform/storage/folder_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/storage/resources.h"

namespace quillby {
namespace {

FolderCalls* inUse = nullptr;

int errorOf(int result) {
  // errno is read only after a failure, since a success need not reset it.
  return result == 0 ? 0 : errno;
}

}  // namespace

int FolderCalls::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  return errorOf(linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0));
}

int FolderCalls::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return errorOf(std::rename(from.c_str(), to.c_str()));
}

int FolderCalls::remove(const std::filesystem::path& file) {
  return errorOf(unlink(file.c_str()));
}

int FolderCalls::flush(const std::filesystem::path& folder) {
  const int names = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (names < 0) {
    return errno;
  }
  // Taken before close, which may change errno.
  const int error = errorOf(fsync(names));
  close(names);
  return error;
}

std::optional<std::string> FolderCalls::read(const std::filesystem::path& file) {
  return readFile(file);
}

FolderCalls& FolderCalls::current() {
  static FolderCalls system;
  return inUse != nullptr ? *inUse : system;
}

void FolderCalls::use(FolderCalls* calls) {
  // Only the pointer is kept, so the object must outlive its use.
  inUse = calls;
}

}  // namespace quillby
