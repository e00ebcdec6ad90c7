/*
 * Parses arbitrary bytes as an app descriptor and aborts if an accepted item has a slash in its
 * icon URL; a `JsonError` is a normal outcome.
 */
#include <cstdlib>

#include "platform/storage/json.h"
#include "services/promotion/app_descriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace quillby;
  try {
    for (const AppItem& item : AppDescriptor::parse({data, size}).Items) {
      if (item.IconUrl.find('/') != std::string::npos) {
        std::abort();
      }
    }
  } catch (const JsonError&) {
    return 0;
  }
  return 0;
}
