#include <cstdint>
#include <cstdlib>

#include "data/store/list_codec.h"

namespace {

/// Whatever is decoded must survive being stored again.
template <class List>
void decodeAs(std::string_view text) {
  List first;
  List second;
  quillby::list_codec::decode("key", text, first);
  quillby::list_codec::decode("key", quillby::list_codec::encode(first), second);
  if (first != second) {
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
