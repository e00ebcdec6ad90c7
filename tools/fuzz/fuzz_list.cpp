#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "data/store/list_codec.h"

namespace {

/// Whatever is read, whole or not, must be stored again in a form that reads back whole and the
/// same.
template <class List>
void decodeAs(std::string_view text) {
  List first;
  List second;
  std::ignore = quillby::list_codec::read("key", text, first);
  if (!quillby::list_codec::read("key", quillby::list_codec::encode(first), second).empty() ||
      first != second) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  decodeAs<std::vector<int>>({data, size});
  decodeAs<std::vector<bool>>({data, size});
  decodeAs<std::vector<std::vector<int>>>({data, size});
  return 0;
}
