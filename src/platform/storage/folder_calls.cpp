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

std::optional<std::string> FolderCalls::read(const std::filesystem::path& file) {
  return readFile(file);
}

FolderCalls& FolderCalls::current() {
  static FolderCalls system;
  return inUse != nullptr ? *inUse : system;
}

void FolderCalls::use(FolderCalls* calls) {
  inUse = calls;
}

}  // namespace quillby
