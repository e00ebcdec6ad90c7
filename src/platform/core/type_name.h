#pragma once

#include <string>
#include <typeinfo>

namespace quillby {

/// A type's name as it is written in code, for the log.
std::string typeName(const std::type_info& type);

}  // namespace quillby
