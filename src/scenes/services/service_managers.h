#pragma once

namespace quillby {

/// Makes the outside services and their managers, unless the run has them already.
void ensureServices();

}  // namespace quillby
