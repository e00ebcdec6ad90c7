#pragma once

#include "data/level/level_file.h"

namespace quillby {

/// Applies authoring operations written as "NAME ARGUMENT...", in order; those that are a `set`
/// come last. Throws `LevelFileError` naming the operation that failed.
void applyOperations(LevelFile& level, const std::vector<std::string>& operations);

/// Every operation with its arguments, one to a line.
std::string operationsHelp();

}  // namespace quillby
