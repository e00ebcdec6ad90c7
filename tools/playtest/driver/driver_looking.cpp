/*
 * Finds objects by the end of their path, describes what is shown, and takes pictures. Lookups
 * share one depth-first search over the scene tree, with or without hidden objects. Pictures come
 * from a renderer that is made on first use, and strip pastes several captures into one sheet.
 */
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_walk.h"
#include "playtest/driver/driver.h"

namespace quillby {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kStripColumns = 4;

// Compares from the last name backwards while climbing the parents. For "PanelHeart/close" the
// object must be named "close" and its parent "PanelHeart"; the slash test keeps an object named
// "lose" from matching.
bool pathEndsWith(const Object* object, std::string_view path) {
  for (; object != nullptr && path.ends_with(object->name); object = object->parent()) {
    path.remove_suffix(object->name.size());
    if (path.empty()) {
      return true;
    }
    if (path.back() != '/') {
      return false;
    }
    path.remove_suffix(1);
  }
  return false;
}

// Tests a child before what lies below it, so the first match in tree order wins. With
// `shownOnly`, a hidden object hides its whole branch from the search.
Object* search(const Object& parent, std::string_view path, bool shownOnly) {
  for (Object* child : parent.children()) {
    if (shownOnly && !child->activeSelf()) {
      continue;
    }
    if (Object* found = pathEndsWith(child, path) ? child : search(*child, path, shownOnly)) {
      return found;
    }
  }
  return nullptr;
}

void describe(const Object& object, int depth, std::string& out) {
  if (!object.activeSelf()) {
    return;
  }
  out += fmt::format("{:{}}{}", "", 2 * depth, object.name);
  if (object.get<Button>() != nullptr) {
    out += " (button)";
  }
  if (const auto* sprite = object.get<Sprite>()) {
    out += fmt::format(" [{}]", sprite->name());
  }
  if (const auto* label = object.get<Label>()) {
    out += fmt::format(" \"{}\"", label->text);
  }
  out += '\n';
  for (const Object* child : object.children()) {
    describe(*child, depth + 1, out);
  }
}

// Copies row by row and checks no bounds, so the picture must fit into the sheet at that place.
void paste(const Image& picture, Image& sheet, int left, int top) {
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{picture.width} * kBytesPerPixel;
  for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
    std::copy_n(picture.pixels.begin() + row * rowBytes, rowBytes,
                sheet.pixels.begin() + ((top + row) * sheet.width + left) * kBytesPerPixel);
  }
}

void save(const Image& image, const std::filesystem::path& file) {
  std::error_code ignored;
  // A failure here is left to savePng to reveal; a bare file name, for instance, has no parent
  // folder to make.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (!savePng(image, file)) {
    throw DriverError(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace

// Prefers a shown object and falls back to a hidden one, so a result does not mean that the player
// can see it.
Object* Driver::find(std::string_view path) const {
  Object* shown = search(scenes::root(), path, true);
  return shown != nullptr ? shown : search(scenes::root(), path, false);
}

Object& Driver::require(std::string_view path) const {
  Object* object = find(path);
  if (object == nullptr) {
    throw DriverError(fmt::format("there is no {} in the scene {}", path, scenes::currentName()));
  }
  return *object;
}

bool Driver::isVisible(std::string_view path) const {
  return search(scenes::root(), path, true) != nullptr;
}

std::string Driver::text(std::string_view path) const {
  const Object& object = require(path);
  for (const Label* label : object.getAllBelow<Label>()) {
    if (label->isLive()) {
      return label->text;
    }
  }
  throw DriverError(fmt::format("{} shows no label", object.path()));
}

Vec2 Driver::screenPoint(const Object& object) const {
  const Camera* camera = Camera::of(object.effectiveLayer());
  if (camera == nullptr) {
    throw DriverError(fmt::format("no camera sees {}", object.path()));
  }
  const auto* collider = object.get<BoxCollider>();
  return camera->worldToScreen(object.toWorld(collider != nullptr ? collider->centre : Vec3(0)));
}

Rect Driver::drawnArea(const Object& object) {
  // Starts inside out, so the first drawable sets all four sides. If none is found it stays that
  // way and becomes an empty rectangle at the end.
  Rect area{Vec2(1e9f), Vec2(-1e9f)};
  for (const SceneWalk::Item& item : SceneWalk::list(SceneWalk::Wanted::Drawables)) {
    const Object& owner = item.component->object();
    const Rect bounds = static_cast<const Drawable*>(item.component)->bounds();
    // Fully transparent drawables are left out, as they would enlarge the area by something nobody
    // sees.
    if (item.tint.a > 0 && !bounds.empty() && (&owner == &object || owner.isUnder(object))) {
      const Rect seen = item.toScreen.bounds(bounds);
      area = {glm::min(area.min, seen.min), glm::max(area.max, seen.max)};
    }
  }
  return area.empty() ? Rect{} : area;
}

// An empty path lists the whole scene. A path that leads only to a hidden object gives an empty
// text, while an unknown one throws.
std::string Driver::tree(std::string_view path) const {
  std::string out;
  for (const Object* top : path.empty() ? scenes::root().children() : std::vector{&require(path)}) {
    describe(*top, 0, out);
  }
  return out;
}

Image Driver::capture() {
  // The renderer is kept for later captures until the game closes, and is made anew after a
  // restart.
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>();
  }
  Image image = renderer_->capture();
  throwFailures();
  return image;
}

void Driver::screenshot(const std::filesystem::path& file) {
  save(capture(), file);
}

void Driver::strip(const std::filesystem::path& file, int count, float interval) {
  if (count < 1) {
    throw DriverError("a strip needs at least one picture");
  }
  const int columns = std::min(count, kStripColumns);
  // Rounds up: 6 pictures take 4 columns and (6 + 3) / 4 = 2 rows, and the two places left over
  // stay zero.
  const int rows = (count + columns - 1) / columns;
  Image picture = capture();
  Image sheet{picture.width * columns, picture.height * rows, {}};
  // The sheet is sized from the first picture, so the later ones must have the same size.
  sheet.pixels.resize(picture.pixels.size() * columns * rows);
  for (int index = 0; index < count; ++index) {
    if (index > 0) {
      wait(interval);
      picture = capture();
    }
    // Places run left to right, then down: picture 5 goes to column 1 of row 1, both counted from
    // 0.
    paste(picture, sheet, index % columns * picture.width, index / columns * picture.height);
  }
  save(sheet, file);
}

}  // namespace quillby
