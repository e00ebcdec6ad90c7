#pragma once

#include "data/pet_game_data.h"
#include "platform/platform.h"

namespace quillby {

/// Shows one of two pictures: the heroine alone, or with her pet once she has chosen one.
class PlayBgChoice : public Component {
 public:
  Ref<Object> ChildAndPets;
  Ref<Object> Child;

  void onStart() override {
    (PetGameData::current_click_pet_ID == PetGameData::kNoPet ? Child : ChildAndPets)->show();
  }
};

}  // namespace quillby
