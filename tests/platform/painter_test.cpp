/*
 * Draws into a small screen held in memory and compares its pixels with worked-out or SDL-made
 * results. The tests build a quad or a copy and hand it to a Painter that writes straight into the
 * fixture's screen, which they then read back pixel by pixel. Where a test asks whether a pixel
 * was drawn, black means that it was not. Coordinates run down from the top left, on the screen
 * and on the page alike.
 */
#include "platform/render/painter.h"

#include <SDL.h>

#include <numbers>

#include "platform/stage.h"

namespace quillby {
namespace {

using Color4 = std::array<std::uint8_t, 4>;
// Red, green, blue, alpha, whereas pixels are packed as 0xAARRGGBB. As a tint it leaves colours
// unchanged.
constexpr Color4 kWhite{255, 255, 255, 255};

// Its blue byte is full and the picture's are zero, so blue on the screen betrays a read beyond
// the picture.
constexpr std::uint32_t kBorder = 0xffff00ff;
/// A picture of four by two pixels, A to H from the top left, amid other pixels on its page.
constexpr std::array<std::uint32_t, 8> kPicture{0xff100000, 0xff200000, 0xff300000, 0xff400000,
                                                0xff001000, 0xff002000, 0xff003000, 0xff004000};
// Leaves a border one pixel wide around the four by two picture.
constexpr glm::ivec2 kPageSize{6, 4};
constexpr glm::ivec2 kScreenSize{24, 24};

class Painting : public testing::Test {
 protected:
  Painting() : page(std::size_t{kPageSize.x} * kPageSize.y, kBorder) {
    for (int y = 0; y < 2; ++y) {
      std::copy_n(&kPicture.at(4 * y), 4, &page.at((y + 1) * kPageSize.x + 1));
    }
    clearScreen(0xff000000);
  }

  // The size stays the same, so a painter's pointer into the pixels holds.
  void clearScreen(std::uint32_t pixel) { screen.assign(screen.size(), pixel); }

  [[nodiscard]] ConstPixelRows texture() const { return {page.data(), kPageSize.x, kPageSize}; }
  Painter painter() { return Painter({screen.data(), kScreenSize.x, kScreenSize}); }
  // Drops the alpha byte, so the opaque black of a cleared screen reads as zero.
  [[nodiscard]] std::uint32_t at(int x, int y) const {
    return screen.at(y * kScreenSize.x + x) & 0xffffff;
  }

  /// A quad of the picture whose bottom left, bottom right, top right and top left corners are put
  /// where `place` takes the corners of a picture at the top left of the screen.
  template <class Place>
  std::array<Vertex, 4> pictureQuad(const Place& place, bool mirroredTexture = false) const {
    const Vec2 size(kPageSize);
    const std::array<Vec2, 4> corners{Vec2(0, 2), Vec2(4, 2), Vec2(4, 0), Vec2(0, 0)};
    // Texture coordinates are shares of the page: the picture reaches from 1/6 to 5/6 across and
    // from 1/4 to 3/4 down.
    std::array<Vec2, 4> uvs{Vec2(1, 3) / size, Vec2(5, 3) / size, Vec2(5, 1) / size,
                            Vec2(1, 1) / size};
    if (mirroredTexture) {
      uvs = {uvs[1], uvs[0], uvs[3], uvs[2]};
    }
    std::array<Vertex, 4> quad{};
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
      quad.at(corner) = {place(corners.at(corner)), kWhite, uvs.at(corner)};
    }
    return quad;
  }

  std::vector<std::uint32_t> page;
  std::vector<std::uint32_t> screen =
      std::vector<std::uint32_t>(std::size_t{kScreenSize.x} * kScreenSize.y);
};

/// A picture mirrored or turned by quarter turns shows its pixels unfiltered and the right way
/// round.
TEST_F(Painting, KeepsADirectionThroughMirrorsAndQuarterTurns) {
  struct Case {
    const char* name;
    std::function<Vec2(Vec2)> place;
    std::vector<std::string> rows;
    bool mirroredTexture = false;
  };
  // A whole-numbered corner lets every picture pixel cover exactly one screen pixel, so filtering
  // has nothing to mix.
  const Vec2 corner(8, 8);
  // In a clockwise quarter turn the picture's top left (0, 0) goes to (2, 0), the top right of a
  // shape two wide and four tall, so A ends the first row: "EA".
  const std::vector<Case> cases{
      {"upright", [&](Vec2 p) { return corner + p; }, {"ABCD", "EFGH"}},
      {"mirrored across", [&](Vec2 p) { return corner + Vec2(4 - p.x, p.y); }, {"DCBA", "HGFE"}},
      {"mirrored down", [&](Vec2 p) { return corner + Vec2(p.x, 2 - p.y); }, {"EFGH", "ABCD"}},
      {"a quarter turn clockwise",
       [&](Vec2 p) { return corner + Vec2(2 - p.y, p.x); },
       {"EA", "FB", "GC", "HD"}},
      {"a quarter turn back",
       [&](Vec2 p) { return corner + Vec2(p.y, 4 - p.x); },
       {"DH", "CG", "BF", "AE"}},
      {"a quarter turn, mirrored",
       [&](Vec2 p) { return corner + Vec2(p.y, p.x); },
       {"AE", "BF", "CG", "DH"}},
      {"a half turn", [&](Vec2 p) { return corner + Vec2(4 - p.x, 2 - p.y); }, {"HGFE", "DCBA"}},
      {"read mirrored", [&](Vec2 p) { return corner + p; }, {"DCBA", "HGFE"}, true},
  };
  for (const Case& shown : cases) {
    clearScreen(0xff000000);
    const auto quad = pictureQuad(shown.place, shown.mirroredTexture);
    const ConstPixelRows pixels = texture();
    painter().quad(quad, &pixels, false);
    // The pixels drawn, as the letters of the picture's pixels and '?' for any other.
    std::vector<std::string> rows;
    for (int y = 0; y < kScreenSize.y; ++y) {
      std::string row;
      for (int x = 0; x < kScreenSize.x; ++x) {
        const std::uint32_t pixel = at(x, y);
        const auto found = std::ranges::find(kPicture, pixel | 0xff000000);
        if (pixel != 0) {
          row +=
              found != kPicture.end() ? static_cast<char>('A' + (found - kPicture.begin())) : '?';
        }
      }
      // Blank rows are left out, so the result is the drawn shape without its surroundings.
      if (!row.empty()) {
        rows.push_back(row);
      }
    }
    EXPECT_EQ(rows, shown.rows) << shown.name;
  }
}

/// However a picture is scaled or turned, its edges are filtered with its own pixels alone, not
/// with its neighbours on the page, whose blue would show.
TEST_F(Painting, ReadsNoNeighbourOfItsPartOnThePage) {
  const auto turned = [](float degrees, float scale) {
    // Captures by value, since degrees and scale are gone once the outer call returns.
    return [=](Vec2 point) {
      const float angle = glm::radians(degrees);
      const Vec2 from = point * scale;
      // A corner between pixels makes the edges fall where filtering has to work.
      return Vec2(5.3f, 6.1f) + Vec2(from.x * std::cos(angle) - from.y * std::sin(angle),
                                     from.x * std::sin(angle) + from.y * std::cos(angle));
    };
  };
  const ConstPixelRows pixels = texture();
  for (const auto& [degrees, scale] : {std::pair(0.f, 3.3f), std::pair(0.f, 0.6f),
                                       std::pair(20.f, 3.7f), std::pair(-50.f, 0.7f)}) {
    clearScreen(0xff000000);
    painter().quad(pictureQuad(turned(degrees, scale)), &pixels, false);
    int drawn = 0;
    for (int y = 0; y < kScreenSize.y; ++y) {
      for (int x = 0; x < kScreenSize.x; ++x) {
        drawn += at(x, y) != 0 ? 1 : 0;
        EXPECT_EQ(at(x, y) & 0xff, 0u)
            << x << ", " << y << " turned by " << degrees << ", scaled " << scale;
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

/// Faded pieces that share an edge are each blended once along it, whatever its slant.
TEST_F(Painting, FadedPiecesThatShareAnEdgeShowNoSeam) {
  // Over black this gives about 128. A pixel blended twice would come to about 192 and one left
  // out to 0, so either would show.
  const Color4 faded{255, 255, 255, 128};
  const auto plain = [](std::array<Vec2, 4> corners, Color4 color) {
    std::array<Vertex, 4> quad{};
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
      quad.at(corner) = {corners.at(corner), color, {}};
    }
    return quad;
  };
  const auto turned = [](Vec2 point) {
    const float angle = std::numbers::pi_v<float> / 7;
    const Vec2 from = point - Vec2(12);
    return Vec2(12) + Vec2(from.x * std::cos(angle) - from.y * std::sin(angle),
                           from.x * std::sin(angle) + from.y * std::cos(angle));
  };
  struct Case {
    const char* name;
    std::vector<std::array<Vertex, 4>> pieces;
  };
  Color4 shaded = faded;
  // Changes red alone; the check below reads the blue byte.
  shaded[0] = 254;
  // The last case is a single uneven piece, so the edge in question runs inside it.
  const std::vector<Case> cases{
      {"side by side, between pixels",
       {plain({Vec2(3.3f, 20), Vec2(11.6f, 20), Vec2(11.6f, 4), Vec2(3.3f, 4)}, faded),
        plain({Vec2(11.6f, 20), Vec2(20.2f, 20), Vec2(20.2f, 4), Vec2(11.6f, 4)}, faded)}},
      {"turned",
       {plain({turned({4, 20}), turned({12.3f, 20}), turned({12.3f, 4}), turned({4, 4})}, faded),
        plain({turned({12.3f, 20}), turned({20, 20}), turned({20, 4}), turned({12.3f, 4})},
              faded)}},
      {"shaded, in two triangles",
       {plain({Vec2(3.1f, 20.7f), Vec2(20.2f, 19.1f), Vec2(19.6f, 3.4f), Vec2(4.5f, 4.2f)},
              shaded)}},
  };
  for (const Case& shown : cases) {
    clearScreen(0xff000000);
    Painter drawing = painter();
    for (const auto& piece : shown.pieces) {
      drawing.quad(piece, nullptr, false);
    }
    // Pixels within the middle of the shape.
    for (int y = 8; y < 16; ++y) {
      // This square lies inside each shape and, where there are two pieces, is crossed by their
      // shared edge near x 12.
      for (int x = 8; x < 16; ++x) {
        EXPECT_NEAR(at(x, y) & 0xff, 128, 1) << shown.name << " at " << x << ", " << y;
      }
    }
  }
}

/// An unscaled copy is faded, tinted and added onto what lies under it as SDL's software renderer
/// does it.
TEST_F(Painting, BlendsTintsAndAddsAsSdlDoes) {
  // Half clear, opaque, fully clear and faint. The fully clear one is white, which would show if
  // its colour were added without its alpha.
  constexpr std::array<std::uint32_t, 4> kPixels{0x80c06020, 0xff10e0f0, 0x00ffffff, 0x20ffffff};
  const ConstPixelRows source{kPixels.data(), 4, {4, 1}};
  struct Case {
    Color4 color;
    bool additive;
  };
  const std::vector<Case> cases{{kWhite, false},
                                {{255, 255, 255, 100}, false},
                                {{200, 90, 30, 255}, false},
                                {{60, 250, 180, 170}, false},
                                {kWhite, true},
                                {{120, 200, 255, 90}, true}};
  // White beneath makes additive sums overflow, so they have to stop at 255.
  for (const std::uint32_t under : {0xff000000, 0xff8040c0, 0xffffffff}) {
    for (const Case& drawn : cases) {
      clearScreen(under);
      // These boxes give two opposite corners, {2, 2} to {6, 3}, while the SDL_Rect below gives a
      // corner and a size.
      painter().copy(source, {0, 0, 4, 1}, {2, 2, 6, 3}, drawn.color, drawn.additive);

      // Freed at the end of the pass, after the texture and the renderer that draws into it.
      const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> expected(
          SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
      SDL_FillRect(expected.get(), nullptr, under);
      SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected.get());
      SDL_Texture* texture =
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 1);
      SDL_UpdateTexture(texture, nullptr, kPixels.data(), 16);
      SDL_SetTextureBlendMode(texture, drawn.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(texture, drawn.color[0], drawn.color[1], drawn.color[2]);
      SDL_SetTextureAlphaMod(texture, drawn.color[3]);
      const SDL_Rect to{2, 2, 4, 1};
      SDL_RenderCopy(sdl, texture, nullptr, &to);
      // SDL may queue the copy, so the frame is presented before the surface's pixels are read.
      SDL_RenderPresent(sdl);
      for (int x = 2; x < 6; ++x) {
        const std::uint32_t wanted = static_cast<const std::uint32_t*>(expected->pixels)[8 * 2 + x];
        EXPECT_TRUE(closeTo(at(x, 2), wanted, 2))
            << std::hex << at(x, 2) << " for " << wanted << " under " << under << " at " << x;
      }
      SDL_DestroyTexture(texture);
      SDL_DestroyRenderer(sdl);
    }
  }
}

/// Nothing is drawn outside the clip, nor outside the part of the frame that a painter is given.
TEST_F(Painting, KeepsWithinItsClipAndItsLimit) {
  Painter drawing = painter();
  // The limit allows rows 6 to 17 and the clip columns 4 to 19; drawing has to keep to both.
  drawing.limitTo({0, 6, kScreenSize.x, 18});
  drawing.clipTo({4, 0, 20, kScreenSize.y});
  // Reaches from -40 to 80 across and from -40 to 20 down, so it covers the whole allowed part.
  const auto huge = pictureQuad([](Vec2 p) { return Vec2(-40) + 30.f * p; });
  const ConstPixelRows pixels = texture();
  drawing.quad(huge, &pixels, false);
  // Once more without a texture and additive, for that way of filling must keep the same bounds.
  drawing.quad(huge, nullptr, true);
  for (int y = 0; y < kScreenSize.y; ++y) {
    for (int x = 0; x < kScreenSize.x; ++x) {
      const bool inside = y >= 6 && y < 18 && x >= 4 && x < 20;
      EXPECT_EQ(at(x, y) != 0, inside) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace quillby
