/*
 * Shows a default texture, then polls the game service until the local player's picture is there
 * and swaps it in.
 */
#include "services/social/draw_image.h"

#include "data/game_data.h"
#include "platform/outside/game_service.h"

namespace quillby {
namespace {

constexpr int kFramesBetweenTries = 6;

}  // namespace

void DrawImage::onStart() {
  rawPicTexture->set(DogTexture);
  rawPicTexture->size = Vec2(kSide);
  // Kept because the fit for the picture is multiplied into this scale.
  scale = rawPicTexture->object().localScale;
}

void DrawImage::onUpdate() {
  if (GameData::hasDrawImage || Time::frameCount() % kFramesBetweenTries != 0 ||
      !GameService::isSignedIn()) {
    return;
  }
  if (const auto& picture = GameService::Instance->localPlayer.picture) {
    rawPicTexture->setImage(picture);
    rawPicTexture->size.reset();
    // A picture of 122 by 61 gets the factors 0.5 and 1: it is stretched to the square, not
    // cropped.
    const Vec2 fit = kSide / Vec2(picture->width, picture->height);
    rawPicTexture->object().localScale = {scale.x * fit.x, scale.y * fit.y, 1};
    GameData::hasDrawImage = true;
  }
}

}  // namespace quillby
