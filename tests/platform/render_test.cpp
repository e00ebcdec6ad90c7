/*
 * Renders small scenes and checks the pixels, using a Renderer without a window whose capture()
 * returns the whole frame as an image. Helpers reduce a frame to the colour at a point or to the
 * box of its dark pixels. Since a capture shows the scene as it stands, tests change an object and
 * look again, stepping where time must pass or a destroyed object must go. Further tests count
 * batches, layouts and changed sheet rows, compare with a frame submitted to an SDL renderer, and
 * try a PageLoader by itself.
 */
#include <SDL.h>

#include <numeric>
#include <thread>

#include "platform/render/glyphs.h"
#include "platform/render/page_loader.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/stage.h"

namespace quillby {
namespace {

constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kWhite = 0xffffff;

class Drawing : public Stage {
 protected:
  // The low order keeps the paper beneath the rest, so a point where nothing is drawn reads as
  // white.
  Drawing() { ui.addChild("paper").add<Veil>(rgb(kWhite)).order = -10; }

  static Sprite& square(Object& parent, std::uint32_t color, Vec2 at = {0, 0}) {
    auto& sprite = parent.addChild("square", at).add<Sprite>("white", Vec2(100));
    sprite.color = rgb(color);
    return sprite;
  }

  /// The colour drawn at a point, in pixels from the middle of the screen with y up.
  std::uint32_t colorAt(int x, int y) {
    const Image image = renderer.capture();
    // Four bytes a pixel, rows from the top, hence the turned y. In an image of 10 by 10 the point
    // (2, 1) is pixel 4 * 10 + 5 + 2 = 47, at byte 188.
    const auto* pixel =
        &image.pixels.at(4 * ((image.height / 2 - y) * image.width + image.width / 2 + x));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  /// The box of the dark pixels, in pixels from the middle of the screen.
  Rect inkedBox() {
    const Image image = renderer.capture();
    // Starts inside out, so the first dark pixel sets both corners; with no dark pixel it stays
    // that way and its size is negative.
    Rect inked{Vec2(1e6f), Vec2(-1e6f)};
    for (int index = 0; index < image.width * image.height; ++index) {
      // Looks at red alone: blue text counts as dark, while white paper and pure red do not.
      if (image.pixels[4 * index] < 128) {
        // Here y runs down, unlike in colorAt().
        const Vec2 point = Vec2(index % image.width, index / image.width) - screen::size() / 2.f;
        inked = {glm::min(inked.min, point), glm::max(inked.max, point)};
      }
    }
    return inked;
  }

  Object& ui = newInterface();
  Renderer renderer;
};

TEST_F(Drawing, GoesBySortingOrderThenDepthThenHierarchy) {
  Object& red = square(ui, kRed).object();
  Object& blue = square(ui, kBlue).object();
  EXPECT_EQ(colorAt(0, 0), kBlue);
  // A larger z lies farther back and outweighs the order of siblings; the sorting order outweighs
  // both.
  blue.localPosition.z = 1;
  EXPECT_EQ(colorAt(0, 0), kRed);
  blue.sortingOrder = 1;
  EXPECT_EQ(colorAt(0, 0), kBlue);
  blue.hide();
  red.place({0, 200});
  EXPECT_EQ(colorAt(0, 0), kWhite);
  EXPECT_EQ(colorAt(0, 200), kRed);
}

TEST_F(Drawing, ClipsAndFillsCutAPicture) {
  Object& window = ui.addChild("window", {0, 200});
  // Shows y from 180 to 220 of a square that reaches from 150 to 250.
  window.add<ClipArea>(Vec2(40));
  square(window, kRed);
  // A quarter of 100 is filled from the left, from -50 to -25, so -30 is blue and -20 is not.
  square(ui, kBlue).fillAmount = 0.25f;
  EXPECT_EQ(colorAt(0, 215), kRed);
  EXPECT_EQ(colorAt(0, 225), kWhite);
  EXPECT_EQ(colorAt(-30, 0), kBlue);
  EXPECT_EQ(colorAt(-20, 0), kWhite);
}

TEST_F(Drawing, ALargeTurnedPictureShowsOnlyItself) {
  Sprite& huge = square(ui, kRed);
  huge.set("panel");
  huge.size.reset();
  huge.object().setScale(30).rotation = 20;
  const Image image = renderer.capture();
  int strays = 0;
  for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4) {
    // The red tint removes all blue from the picture, so blue means that something else shows
    // through; too little red can mean a dark edge or a neighbour on the page.
    strays += image.pixels[pixel] < 230 || image.pixels[pixel + 2] > 0 ? 1 : 0;
  }
  EXPECT_EQ(strays, 0) << "the middle of a panel is evenly light";
}

TEST_F(Drawing, BatchesAlternatingPicturesAndWordsWithoutChangingWhatIsOnTop) {
  for (int row = -3; row <= 3; ++row) {
    for (int column = -1; column <= 1; ++column) {
      // Cells are 100 wide and stand 160 by 115 apart, so they don't overlap, and their 21 squares
      // and 21 words can be gathered into a few batches.
      Object& cell = square(ui, kRed, Vec2(column * 160, row * 115)).object();
      cell.addChild("word").add<Label>("I", TextStyle{.size = 60, .color = rgb(kBlue)});
    }
  }
  EXPECT_LE(renderer.prepare(), 5);
  EXPECT_EQ(colorAt(0, 0), kBlue);
  // This square comes after the words and must cover the middle one, so it can't join the earlier
  // squares.
  square(ui, kRed);
  EXPECT_EQ(colorAt(0, 0), kRed);
  EXPECT_EQ(colorAt(160, 0), kBlue);
}

TEST_F(Drawing, LongTextStaysInsideItsBox) {
  ui.add<Label>("A long sentence that has to be broken into lines and then shrunk as well",
                TextStyle{.size = 40, .color = rgb(kBlue), .wrapWidth = 200, .fit = {200, 80}});
  const Rect inked = inkedBox();
  EXPECT_EQ(inked.within(Rect::around({0, 0}, {204, 84})), inked);
  EXPECT_GT(inked.size().y, 40);
}

TEST_F(Drawing, ALabelShowsItsTextAndStyleAsTheyAreNow) {
  const TextStyle wide{.size = 40, .color = rgb(kBlue), .wrapWidth = 300};
  TextStyle narrow = wide;
  narrow.wrapWidth = 120;
  narrow.fit = {120, 90};
  // Draws a label made for the occasion, as a reference for one that is changed. The step lets the
  // destroyed object go before the next capture.
  const auto fresh = [this](const std::string& text, const TextStyle& style) {
    Object& object = ui.addChild("fresh");
    object.add<Label>(text, style);
    Image image = renderer.capture();
    object.destroy();
    step();
    return image.pixels;
  };
  const auto twoWords = fresh("Two words", wide);
  const auto narrowed = fresh("Two words", narrow);
  ASSERT_NE(twoWords, narrowed);

  auto& label = ui.addChild("changing").add<Label>("A sentence of a few more words", wide);
  EXPECT_NE(renderer.capture().pixels, twoWords);
  label.text = "Two words";
  EXPECT_EQ(renderer.capture().pixels, twoWords);
  label.style = narrow;
  EXPECT_EQ(renderer.capture().pixels, narrowed);
}

TEST_F(Drawing, AWideTextIsCutShortRatherThanShrunkBelowItsSmallestSize) {
  // Thirty letters without a space can't be wrapped between words, so they must be shrunk or cut.
  auto& label = ui.add<Label>(
      std::string(30, 'W'),
      TextStyle{
          .size = 20, .color = rgb(kBlue), .wrapWidth = 140, .fit = {140, 72}, .smallest = 15});
  // Capitals are nearly three quarters of the font size tall.
  constexpr float kSmallestCapitals = 10;
  const Rect cut = inkedBox();
  EXPECT_EQ(cut.within(Rect::around({0, 0}, {144, 76})), cut);
  EXPECT_GE(cut.size().y, kSmallestCapitals) << "as tall as its smallest letters";
  EXPECT_GT(cut.size().x, 120) << "as wide as its place";
  label.style.smallest = 0;
  EXPECT_LT(inkedBox().size().y, kSmallestCapitals) << "shrunk";

  // Of too many lines, those that fit are kept.
  label.text = "Some words that wrap onto more lines than the place has room for at all";
  label.style.smallest = 15;
  const Rect lines = inkedBox();
  EXPECT_EQ(lines.within(Rect::around({0, 0}, {144, 76})), lines);
  EXPECT_GT(lines.size().y, 40);
}

TEST_F(Drawing, ALabelLaysOutItsTextOnlyWhenTheTextOrItsMeasuresChange) {
  std::string words;
  for (int word = 0; word < 2000; ++word) {
    words += "word ";
  }
  auto& label = ui.add<Label>(words, TextStyle{.size = 20, .wrapWidth = 300, .fit = {300, 300}});
  // The count is shared by all labels, so the test looks at its growth.
  const std::size_t before = Label::layoutsMade;
  for (int frame = 0; frame < 30; ++frame) {
    renderer.prepare();
    step();
  }
  EXPECT_EQ(Label::layoutsMade - before, 1);
  label.style.color = rgb(kRed);
  label.style.outline = 2;
  renderer.prepare();
  EXPECT_EQ(Label::layoutsMade - before, 1) << "colours need no new layout";
  // A new text and a new width make one layout each, and the last prepare() adds none: 1 + 1 + 1 =
  // 3.
  label.text += "more";
  renderer.prepare();
  label.style.fit.x = 200;
  renderer.prepare();
  renderer.prepare();
  EXPECT_EQ(Label::layoutsMade - before, 3);
}

TEST_F(Drawing, LettersPutOnAnEmptiedSheetAreSentAloneAndLookAsTheyDid) {
  auto& word = ui.addChild("word").add<Label>(
      "Quillby", TextStyle{.size = 40, .color = rgb(kBlue), .outline = 2});
  const auto firstLook = renderer.capture().pixels;

  // Every letter at sizes that do not fit the sheet together, until it has been emptied.
  std::string letters;
  for (char letter = '!'; letter <= '~'; ++letter) {
    letters += letter;
  }
  word.object().hide();
  auto& many = ui.addChild("many").add<Label>(letters, TextStyle{.color = rgb(kRed)});
  for (int size = 40; size <= 200; size += 10) {
    many.style.size = static_cast<float>(size);
    renderer.capture();
  }
  many.object().hide();
  word.object().show();
  EXPECT_EQ(renderer.capture().pixels, firstLook) << "nothing of the letters before shows";

  Glyphs glyphs;
  // Takes what a new sheet may report, so that later calls tell of later changes alone.
  glyphs.takeChangedRows();
  bool emptied = false;
  for (int size = 40; !emptied; size += 10) {
    // Ends the loop should makeRoom() keep returning false.
    ASSERT_LE(size, 220) << "the sheet never ran full";
    for (const char letter : letters) {
      glyphs.get(static_cast<unsigned char>(letter), size, 0);
    }
    glyphs.takeChangedRows();
    emptied = glyphs.makeRoom();
  }
  EXPECT_EQ(glyphs.takeChangedRows(), std::nullopt) << "an emptied sheet sends nothing by itself";
  glyphs.get('Q', 40, 0);
  const auto rows = glyphs.takeChangedRows();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->first, 0);
  EXPECT_LT(rows->second, 60) << "the letter's rows, and the one below, not the whole sheet";
  const auto& sheet = glyphs.sheet().pixels;
  for (std::size_t alpha = 4 * static_cast<std::size_t>(glyphs.sheet().width) * rows->second + 3;
       alpha < sheet.size(); alpha += 4) {
    ASSERT_EQ(sheet[alpha], 0) << "the rest of the sheet is clear, as the texture is made of it";
  }
}

TEST_F(Drawing, LeavesTheRandomNumbersAlone) {
  ui.add<ParticleSystem>(std::vector{Emitter{.sprites = {"white"}, .count = 20, .speed = {0, 90}}});
  step(3);
  // Copies of both generators. If drawing took a number, the real ones would be ahead and the next
  // numbers would differ.
  Random game = Random::game();
  Random looks = Random::looks();
  EXPECT_EQ(renderer.capture().pixels, renderer.capture().pixels);
  EXPECT_EQ(game.next(), Random::game().next());
  EXPECT_EQ(looks.next(), Random::looks().next());
}

TEST_F(Drawing, ARayThroughABentPointLeadsBackToIt) {
  auto& camera = scenes::create("eye").add<Camera>(Layer::World, 1);
  camera.object().localPosition = {5, 80, 400};
  camera.perspective = true;
  camera.pitch = 25;
  camera.bendOffset = {3, -6, 0};
  const Vec3 point{-20, 0, 640};
  const Camera::Projection seen = camera.project(point);
  const Ray ray = camera.screenRay(seen.screen);
  // View depth grows evenly along a ray from the eye, so the depth seen divided by the depth at
  // distance 1 gives the distance to the point: 500 / 0.8 = 625. That point is still bent, hence
  // unbend().
  const Vec3 found = camera.unbend(ray.at(seen.depth / camera.toView(ray.at(1)).z));
  EXPECT_LT(glm::distance(found, point), 0.1);
}

TEST_F(Drawing, ATrailFollowsItsObjectAndDiesAway) {
  Object& spark = ui.addChild("spark");
  spark.add<Trail>("white", 40, rgb(kRed));
  for (int x = 0; x <= 100; x += 20) {
    // Twenty pixels a frame, so 60 was passed two frames before the end and may have faded a
    // little, while 140 is not reached.
    spark.place({x, 0});
    step();
  }
  EXPECT_EQ(colorAt(100, 0), kRed);
  EXPECT_NE(colorAt(60, 0), kWhite);
  EXPECT_EQ(colorAt(140, 0), kWhite);
  step(60);
  EXPECT_EQ(colorAt(60, 0), kWhite);
}

TEST_F(Drawing, PagesShrunkToTheScreenOrReadAheadShowTheSamePictures) {
  Sprite& icon = square(ui, kBlue);
  icon.set("icon_play");
  icon.color = {};
  square(ui, kBlue, {0, 200});
  const Rect atDesignSize = inkedBox();
  // The software renderer reads the pages at three quarters of their full size for this screen.
  engine.screenSize = screen::kDesignSize * 1.5f;
  const Rect larger = inkedBox();
  EXPECT_NEAR(larger.size().x, atDesignSize.size().x * 1.5f, 2);
  EXPECT_NEAR(larger.size().y, atDesignSize.size().y * 1.5f, 2);
  // The square's middle moves from 200 to 300 and its half width from 50 to 75, so -70 lies just
  // inside its left edge.
  EXPECT_EQ(colorAt(0, 300), kBlue) << "no neighbour on the page bleeds into a picture";
  EXPECT_EQ(colorAt(-70, 300), kBlue);

  Renderer ahead;
  ahead.readAhead();
  EXPECT_EQ(ahead.capture().pixels, renderer.capture().pixels);
  step(3);
  EXPECT_EQ(ahead.capture().pixels, renderer.capture().pixels);
}

TEST_F(Drawing, ScaledFadedPicturesAndShadesBlendTheSameFromTheirKeptCopies) {
  const auto plain = [](std::uint8_t red, std::uint8_t blue) {
    Image image{2, 2, {}};
    for (int pixel = 0; pixel < 4; ++pixel) {
      image.pixels.insert(image.pixels.end(), {red, 0, blue, 255});
    }
    return std::make_shared<const Image>(std::move(image));
  };
  Sprite& picture = square(ui, kWhite);
  picture.setImage(plain(255, 0));
  // Half of red over white keeps red at 255 and halves the rest, about 0xff8080; added instead, it
  // passes 255 and stays white.
  picture.color = rgb(kWhite, 0.5f);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(closeTo(colorAt(0, 0), 0xff8080)) << std::hex << colorAt(0, 0);
  }
  picture.additive = true;
  EXPECT_EQ(colorAt(0, 0), kWhite);
  picture.additive = false;
  EXPECT_TRUE(closeTo(colorAt(0, 0), 0xff8080)) << "a kept copy takes the blending of its draw";
  picture.setImage(plain(0, 255));
  EXPECT_TRUE(closeTo(colorAt(0, 0), 0x8080ff)) << "a new image of the same size is not the old";
  picture.object().hide();
  ui.addChild("shade").add<Veil>(rgb(kBlue, 0.5f));
  EXPECT_TRUE(closeTo(colorAt(0, 0), 0x8080ff)) << std::hex << colorAt(0, 0);
}

TEST_F(Drawing, AWindowWithoutAGraphicsCardShowsTheFrameAsItIsDrawnInMemory) {
  Sprite& turned = square(ui, kBlue, {30, 50});
  turned.set("icon_play");
  turned.object().rotation = 30;
  square(ui, kRed, {-60, -40}).color = rgb(kRed, 0.5f);
  const glm::ivec2 size = screen::size();
  // Must outlive the SDL renderer that draws into it; it is freed at the end of the test.
  const Surface window(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(window.get());
  ASSERT_NE(target, nullptr) << SDL_GetError();
  {
    // The block ends before SDL_DestroyRenderer(), so this renderer goes while its target still
    // exists.
    Renderer shown(target);
    // The second round draws after a frame of another size, and must match as exactly as the
    // first.
    for (int round = 0; round < 2; ++round) {
      shown.prepare();
      shown.submit();
      const Image drawn = renderer.capture();
      int differences = 0;
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const auto* mine = &drawn.pixels.at(4 * (y * size.x + x));
          // The pitch is in bytes and may exceed the width, so it is divided by four to step by
          // rows.
          const std::uint32_t theirs =
              static_cast<const std::uint32_t*>(window->pixels)[y * window->pitch / 4 + x];
          differences += (mine[0] << 16 | mine[1] << 8 | mine[2]) != (theirs & 0xffffff) ? 1 : 0;
        }
      }
      EXPECT_EQ(differences, 0) << "in round " << round;
      // A window being resized may show a frame or two of another size.
      engine.screenSize = Vec2(size) * 0.75f;
      shown.prepare();
      shown.submit();
      engine.screenSize = Vec2(size);
    }
  }
  SDL_DestroyRenderer(target);
}

TEST(PageLoader, HandsOverEveryPageOnceInItsTurnWhateverIsAskedForAtOnce) {
  constexpr PageForm kHalf{.halfSize = true};
  std::vector<int> pages(art::pageCount());
  std::iota(pages.begin(), pages.end(), 0);
  {
    PageLoader loader;
    loader.want(pages, kHalf);
    // A page from the middle is taken out of turn and must not be handed over a second time; the
    // rest come in the order asked for.
    const int wantedNow = static_cast<int>(pages.size()) / 2;
    const PagePixels now = loader.takeNow(wantedNow, kHalf);
    EXPECT_EQ(now.page, wantedNow);
    EXPECT_TRUE(now.error.empty()) << now.error;
    EXPECT_EQ(now.pixels.size(), static_cast<std::size_t>(now.width) * now.height);

    std::vector<int> handed;
    // Waits a minute or so at most, 6000 times 10 milliseconds. The one added stands for the page
    // already taken.
    for (int wait = 0; wait < 6000 && handed.size() + 1 < pages.size(); ++wait) {
      while (auto ready = loader.takeReady()) {
        handed.push_back(ready->page);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::erase(pages, wantedNow);
    EXPECT_EQ(handed, pages);
  }
  // One that is left with pages still to read ends at once.
  PageLoader leaving;
  leaving.want(pages, {});
}

}  // namespace
}  // namespace quillby
