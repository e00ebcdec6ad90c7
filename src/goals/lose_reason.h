#pragma once

namespace quillby {

/// Why a lost level ended, which decides what the continue offer sells.
enum class LoseReason { NoMoves, NoTime, UpMonster, CountDownBoom };

}  // namespace quillby
