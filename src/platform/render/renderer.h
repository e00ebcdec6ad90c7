#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/art.h"

struct SDL_Renderer;

namespace quillby {

/// Puts the running scene on a window or into memory.
class Renderer {
 public:
  /// Draws into memory with the software renderer, at the engine's screen size.
  Renderer();
  /// Draws with the renderer of a window, which must outlive this.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();

  /// Reads every atlas page on a thread of its own from the next frame on, as far as the memory
  /// for pages allows, so that a screen finds its pictures ready when it first shows.
  void readAhead();

  /// Builds the frame's draw list and returns how many draw calls it takes.
  int prepare();
  /// Draws the prepared list.
  void submit();
  /// Draws the scene and returns the picture.
  Image capture();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace quillby
