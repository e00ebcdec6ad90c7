/*
 * Tests the bake from end to end, with a few direct checks of the image code. The fixture writes
 * small SVG sheets into a scratch folder, runs `bakeArt` on it and loads the resulting index;
 * `pixel` then looks a sprite up there and decodes its page. Tests may call `bake` repeatedly, and
 * since the output and cache folders are kept between calls, the later ones exercise the
 * incremental path.
 */
#include "bake/bake.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "bake/image.h"
#include "bake/qoi.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

Image decodeQoi(const std::string& bytes) {
  SDL_Surface* surface =
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (surface == nullptr) {
    throw std::runtime_error(SDL_GetError());
  }
  Image image(surface->w, surface->h);
  // The copy relies on a surface with four bytes a pixel, in the order of `Pixel`, and no gaps
  // between rows.
  std::memcpy(image.pixels.data(), surface->pixels, image.pixels.size() * sizeof(Pixel));
  SDL_FreeSurface(surface);
  return image;
}

class ArtBake : public testing::Test {
 protected:
  // `bakeArt` opens the shared sheet on every run, so even tests that do not use it need one.
  void SetUp() override { shareColour("red"); }
  void TearDown() override { std::filesystem::remove_all(root); }

  void sheet(const Path& name, const std::string& body) const {
    std::filesystem::create_directories((root / "art" / name).parent_path());
    writeFile(root / "art" / name, "<svg>" + body + "</svg>");
  }

  // A gradient with one stop paints a solid colour, so tests can compare exact pixels.
  void shareColour(const std::string& colour) const {
    sheet(
        "shared.svg",
        fmt::format("<linearGradient id='paint'><stop stop-color='{}'/></linearGradient>", colour));
  }

  void bake() {
    bakeArt(root / "art", root / "out", root / "cache");
    index = json::parse(readFile(root / "out/index.json"));
  }

  /// A pixel of the full-size page, counted from the sprite's top left corner.
  Pixel pixel(const std::string& name, int x, int y) const {
    const json& sprite = index.at("sprites").at(name);
    const std::string file = index["pages"].at(sprite["page"].get<int>())["file"];
    // The rectangle starts inside the padding, so negative offsets down to -4 read the padding of
    // a sprite on a shared page.
    return decodeQoi(readFile(root / "out" / (file + "@2.qoi")))
        .at(sprite["rect"][0].get<int>() + x, sprite["rect"][1].get<int>() + y);
  }

  Path root = scratchName(Path(testing::TempDir()) / "artbake_test");
  json index;
};

TEST(Qoi, SurvivesAnotherDecoder) {
  std::mt19937 random(1);
  Image image(200, 60);
  Pixel colour;
  for (int y = 0; y < image.height; ++y) {
    // The rows range from one long run to steps too big for any short form.
    const auto nudge = [&](std::uint8_t& channel) { channel += (random() % (y + 1)) - (y / 2); };
    for (int x = 0; x < image.width; ++x) {
      nudge(colour.r);
      nudge(colour.g);
      nudge(colour.b);
      // One step in alpha per row, where x equals y, since a change of alpha needs another form
      // than a change of colour.
      colour.a += x == y ? 40 : 0;
      image.at(x, y) = colour;
    }
  }
  EXPECT_EQ(decodeQoi(encodeQoi(image)).pixels, image.pixels);
}

TEST(Halving, ClearPixelsDoNotDarkenAnEdge) {
  Image image(2, 2);
  image.at(0, 0) = kRed;
  // Colour is weighted by alpha, so the three clear pixels do not count and the red stays at 255.
  // Alpha is the plain mean: 255 / 4 rounds to 64.
  EXPECT_EQ(halve(image).at(0, 0), (Pixel{255, 0, 0, 64}));
}

TEST_F(ArtBake, TrimsBleedsClipsAndExtends) {
  sheet("a/sheet.svg", R"svg(
    <symbol id="dot" viewBox="-20 -40 40 40" width="20">
      <rect y="-20" width="10" height="10" fill="url(#paint)"/></symbol>
    <symbol id="tile" viewBox="0 0 8 8" data-tile="true">
      <rect x="-99" y="-99" width="200" height="200" fill="blue"/></symbol>
    <symbol id="box" viewBox="-20 -20 40 40" data-slice="1 2 3 4"><use href="#dot"/></symbol>)svg");
  bake();
  const json& sprites = index["sprites"];
  EXPECT_EQ(sprites["dot"]["frame"], (json{-10, 0, 10, 20}));
  // The view box of 40 units becomes 40 pixels, two to a design pixel. The square covers pixels 20
  // to 29 both ways, and the trim margin makes that 18 to 32, or 9 to 16 design pixels from the
  // frame's corner at (-10, 20). That gives left -1, bottom 4, right 6 and top 11.
  EXPECT_EQ(sprites["dot"]["box"], (json{-1, 4, 6, 11}));
  EXPECT_EQ(pixel("dot", 2, 2), kRed);
  // The corner lies in the trim margin: still clear, but bled with the red of the square.
  EXPECT_EQ(pixel("dot", 0, 0), (Pixel{255, 0, 0, 0}));
  // The outermost corner of the padding repeats the tile's edge.
  EXPECT_EQ(pixel("tile", -4, -4), kBlue);
  // A sliced sprite keeps its whole frame, since its slices are measured from there.
  EXPECT_EQ(sprites["box"]["box"], sprites["box"]["frame"]);
  EXPECT_EQ(sprites["box"]["slice"], (json{1, 2, 3, 4}));
  // Without a width, a unit is two pixels, so this is the point (5, -15), inside the dot's square.
  EXPECT_EQ(pixel("box", 50, 10), kRed);
  EXPECT_EQ(pixel("box", 0, 0).a, 0);
}

TEST_F(ArtBake, PartsAreAnchoredAtTheirPivots) {
  sheet("a/sheet.svg", R"(<symbol id="pet" viewBox="-20 -40 40 40" width="20" fill="red">
    <g data-part="body"><rect y="-20" width="10" height="10"/></g>
    <g data-part="lid" data-parent="body" data-pivot="4 -10" data-hidden="true">
      <rect y="-20" width="10" height="10" fill="blue"/></g></symbol>)");
  bake();
  // The drawing is halved by its width of 20, and y turns upwards: the pivot 4, -10 becomes 2, 5.
  EXPECT_EQ(index["rigs"]["pet"][1], json::parse(R"({"name": "lid", "parent": "body",
    "sprite": "pet/lid", "pivot": [2, 5], "hidden": true})"));
  // Measured from its pivot, the square runs from -2 to 3 across and from 0 to 5 upwards; the
  // margin adds one design pixel on each side.
  EXPECT_EQ(index["sprites"]["pet/lid"]["box"], (json{-3, -1, 4, 6}));
  // The lid covers the same square, so red here proves that a hidden part is left out of the
  // whole.
  EXPECT_EQ(pixel("pet", 5, 5), kRed);
  EXPECT_EQ(pixel("pet/body", 5, 5), kRed);
  EXPECT_EQ(pixel("pet/lid", 5, 5), kBlue);
}

TEST_F(ArtBake, PosesMovePartsAboutTheirPivotsAndWithTheirParents) {
  sheet("a/sheet.svg", R"svg(<symbol id="pet" viewBox="-40 -40 80 80">
    <g data-part="body" data-pivot="10 0"><rect width="10" height="10" fill="red"/></g>
    <g data-part="lid" data-parent="body" data-hidden="true">
      <rect width="4" height="4" fill="blue"/></g></symbol>
    <symbol id="walk_" data-poses="pet" viewBox="-40 -40 80 80">
      <pose/><pose body="scale(2)" lid="show"/></symbol>)svg");
  bake();
  EXPECT_EQ(index["sprites"]["walk_0"]["box"], index["sprites"]["pet"]["box"]);
  EXPECT_EQ(pixel("walk_0", 5, 5), kRed);
  // Doubled about the pivot at 10, 0, the body's square runs from -10 to 10 across and 20 down,
  // plus the margin.
  EXPECT_EQ(index["sprites"]["walk_1"]["box"], (json{-11, -21, 11, 1}));
  // This is the point (-3.5, 6.5). The lid reaches it only if it is shown and also scaled with its
  // parent, which stretches it over -10 to -2 across and 0 to 8 down.
  EXPECT_EQ(pixel("walk_1", 15, 15), kBlue);
}

TEST_F(ArtBake, SpillsOverPagesAndGivesBigPicturesTheirOwn) {
  std::string symbols;
  for (int number = 0; number < 6; ++number) {
    symbols += fmt::format(R"(<symbol id="s{0}" viewBox="0 0 1 1" width="{1}">
      <rect width="1" height="1" fill="#00000{0}"/></symbol>)",
                           number, number == 0 ? 360 : 345);
  }
  sheet("a/sheet.svg", symbols);
  bake();
  // The first sprite is 720 pixels wide and gets its own page. The others are 690, or 698 with
  // padding, so a page takes two by two of them and five need two pages.
  EXPECT_EQ(index["pages"].size(), 3);
  EXPECT_EQ(index["sprites"]["s0"]["rect"], (json{0, 0, 720, 720}));
  for (int number = 0; number < 6; ++number) {
    // Each sprite's blue value is its number, so a mixed-up place would show.
    EXPECT_EQ(pixel(fmt::format("s{}", number), 9, 9).b, number);
  }
}

TEST_F(ArtBake, RedoesOnlyWhatChanged) {
  const std::string symbol = R"(<symbol id="{}" viewBox="0 0 4 4">
    <rect width="4" height="4" fill="{}"/></symbol>)";
  sheet("a/sheet.svg", fmt::format(fmt::runtime(symbol), "plain", "red"));
  sheet("b/sheet.svg", fmt::format(fmt::runtime(symbol), "painted", "url(#paint)"));
  bake();
  const Path page = root / "out/a_0@2.qoi";
  // An impossible old time marks the page; writing it again would replace the mark.
  std::filesystem::last_write_time(page, {});
  shareColour("blue");
  bake();
  EXPECT_EQ(pixel("painted", 1, 1), kBlue);
  EXPECT_EQ(std::filesystem::last_write_time(page), std::filesystem::file_time_type());

  // The record's hash still matches here, so it is the missing file that must cause the redo.
  std::filesystem::remove(page);
  std::filesystem::remove_all(root / "art/b");
  bake();
  EXPECT_EQ(pixel("plain", 1, 1), kRed);
  EXPECT_FALSE(std::filesystem::exists(root / "out/b_0@2.qoi"));
}

TEST_F(ArtBake, NamesTheFileAndTheMistake) {
  // Folder `a` is read before `b`, so the duplicate is reported against the bad sheet and not this
  // one.
  sheet("a/first.svg", "<symbol id='taken' viewBox='0 0 4 4'/>");
  const std::vector<std::array<std::string, 3>> cases = {
      {"taken", "", "duplicate sprite 'taken'"},
      {"s", "<g id='s'/>", "duplicate id 's'"},
      {"s", "<g fill='url(#none)'/>", "unknown id 'none'"},
      {"s", "<use href='#taken'/>", "unknown id 'taken'"},
      {"s", "<g data-part='a' data-parent='b'/>", "unknown parent 'b'"},
      {"s", "<g data-part='a' data-parent='a'/>", "its own ancestor"},
      {"s", "<g data-part='a' data-pivot='1'/>", "needs 2 numbers"},
      {"s", "<g data-part='a'/><path/>", "outside its parts"},
      {"s", "<g>", "mismatch"}};
  for (const auto& [id, body, complaint] : cases) {
    // Each case overwrites the same sheet, so no mistake carries over to the next.
    sheet("b/bad.svg", fmt::format("<symbol id='{}' viewBox='0 0 4 4'>{}</symbol>", id, body));
    try {
      bake();
      ADD_FAILURE() << "accepted: " << complaint;
    } catch (const std::runtime_error& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, "bad.svg", error.what());
      EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, error.what());
    }
  }
}

}  // namespace
}  // namespace bake
