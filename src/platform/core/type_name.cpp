/*
 * Turns a mangled runtime type name into readable text, or returns it as it is when demangling
 * fails.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quillby {

std::string typeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace quillby
