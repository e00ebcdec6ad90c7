#pragma once

#include "platform/platform.h"

namespace quillby {

/// Prepares the screen, and loads the start menu behind the progress bar of its own object.
class LoadSceneScript : public Component {
 public:
  void onCreate() override;
  void onStart() override;

  void LoadGame();
  Routine StartLoading_4(int scene);
  void SetLoadingPercentage(float value) { object().require<Slider>().setValue(value); }
};

}  // namespace quillby
