/*
 * Makes a uniquely named temporary folder and deletes it with its owner.
 */
#include "playtest/driver/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quillby {

TempFolder::TempFolder() {
  // mkdtemp replaces the X's in place, so `name` then holds the real path.
  std::string name = std::filesystem::temp_directory_path() / "quillby-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  }
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quillby
