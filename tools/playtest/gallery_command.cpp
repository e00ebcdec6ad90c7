#include <regex>

#include "playtest/commands.h"
#include "playtest/script/script.h"

namespace quillby {
namespace {

struct Request {
  std::filesystem::path folder;
  std::vector<float> window{screen::kDesignSize.x, screen::kDesignSize.y};
};

/// Runs each tour of tours/. Besides a script's steps they have "picture NAME", which lets the
/// screen come to rest and saves it.
void run(const Request& request) {
  const std::regex picture(R"(picture (\S+))");
  std::filesystem::create_directories(request.folder);
  for (const auto& tour : std::filesystem::directory_iterator(QUILLBY_TOURS)) {
    const std::string script =
        std::regex_replace(contentsOf(tour.path()), picture, "wait 0.8\nscreenshot $1.png");
    const auto start = std::filesystem::current_path();
    std::filesystem::current_path(request.folder);
    Script({.screenSize = {request.window[0], request.window[1]}})
        .run(script, tour.path().filename().string());
    std::filesystem::current_path(start);
  }
}

}  // namespace

void addGalleryCommand(CLI::App& app) {
  const auto request = std::make_shared<Request>();
  CLI::App& command = *app.add_subcommand("gallery", "Save a PNG of every screen and panel");
  command.add_option("DIR", request->folder, "Where the pictures go")->required();
  command.add_option("--window", request->window, "The window's width and height")->expected(2);
  command.callback([request] { run(*request); });
}

}  // namespace quillby
