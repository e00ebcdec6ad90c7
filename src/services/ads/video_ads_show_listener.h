#pragma once

#include <string>

#include "platform/outside/video_ad_service.h"

namespace quillby {

/// What a screen hears of a video that it had shown. The manager has by then logged any failure,
/// cleared the placement's ready flag and asked for the next video.
class VideoAdsShowListener {
 public:
  virtual ~VideoAdsShowListener() = default;
  virtual void OnVideoAdsShowStart(const std::string& /*placement*/) {}
  virtual void OnVideoAdsShowClick(const std::string& /*placement*/) {}
  virtual void OnVideoAdsShowComplete(const std::string& placement, ShowCompletionState state) = 0;
  virtual void OnVideoAdsShowFailure(const std::string& /*placement*/, const std::string& /*error*/,
                                     const std::string& /*message*/) {}
};

}  // namespace quillby
