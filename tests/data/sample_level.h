#pragma once

namespace quillby {

/// A level that uses everything that a sketch can say.
inline constexpr const char* kEverythingSketch = R"(level 3
moves 30
time 90.5
colours b y:5 r s
mix 1 b g:20
goals b:9 j:3 conch:2 climber-r:4 monster:1 butter:2 boss:12 lollipop:1 mushroom:1 jelly:1 line:2 bomb:3 rainbow:4 silver:5 grass:6 score:500
spawn shell:25 shell-max:1 climber:20 climber-max:3 countdown:5 fuse:7 pop:8 silver:9 coin:50
bear 5
-  .^ t  h  v x  w   z -
|. m% c  l  k o  e   $ i
q  B  I2 F  C S3 G   O R  <<
A  A  .  Jr M #  =   X X
A  A  .  A  A T  T1  X X
P2 D1 .! A  A r_ .|  . .
Q2 E1 .@ V  . *1 B2Iy . .
-  .  .  U  . .  .   . -
)";

}  // namespace quillby
