#pragma once

#include <deque>

#include "platform/platform.h"

namespace quillby {

class GameManager;
class WinningConditions;

/// Shows and pays a pet's skill: a trail to the banner, the banner, and a trail to whatever the
/// skill gives. A skill that fires during another waits for its turn, since they share the trails.
class PetSkillProduceInGame : public Component {
 public:
  static constexpr int kCodeCount = 10;

  /// The banners, by effect code.
  std::array<Ref<Object>, kCodeCount> SkillsImg;
  Ref<ParticleSystem> SkillEffect;
  /// The trail from the pet, and the one from the banner.
  Ref<Object> TuoWeiEffect;
  Ref<Object> TuoWeiEffect1;
  /// Where the boosters and the moves fly, by effect code; unset for the codes that place a piece.
  std::array<Ref<Object>, kCodeCount> Skill_to_transform;
  Ref<GameManager> gm;
  Ref<WinningConditions> WC;

  void onStart() override { temp_position = TuoWeiEffect->position(); }

  void ProduceSkill(int skill_num);

 private:
  void flyToBanner(int skill_num);
  void ResetEffect(int skill_num);
  Routine UnactiveSkill(int skill_num);
  void ResetEffect1(int skill_num);
  /// Ends the skill on show and starts the next that waits.
  void next();
  /// Gives the place of the new piece in the interface, unless no cell could take it.
  std::optional<Vec3> placeSpecial(int skill_num);
  void pay(int skill_num);

  Vec3 temp_position{0};
  /// The code on show, and those that wait.
  std::deque<int> queue_;
};

}  // namespace quillby
