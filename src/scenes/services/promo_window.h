#pragma once

namespace quillby {

/// Makes the cross-promotion's controller with its "PromoWindow", which lies over every scene.
void buildCrossPromo();

}  // namespace quillby
