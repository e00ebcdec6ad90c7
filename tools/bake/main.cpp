/*
 * Parses the command line and runs one of two subcommands, exactly one of which must be given. The
 * callbacks capture the variables by reference and run during parsing, once the options are filled
 * in. Both commands store into the same `output`, which works because a run uses just one of them.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>

#include "bake/bake.h"
#include "bake/preview.h"

int main(int argc, char** argv) try {
  CLI::App app("Turns Quillby's SVG sheets into atlases and contact sheets.");
  app.require_subcommand(1);

  bake::Path art;
  bake::Path output;
  bake::Path cache;
  CLI::App* bakeCommand = app.add_subcommand("bake", "Write the atlas pages and their index");
  bakeCommand->add_option("ART_DIR", art)->required()->check(CLI::ExistingDirectory);
  bakeCommand->add_option("OUT_DIR", output)->required();
  bakeCommand->add_option("CACHE_DIR", cache)->required();
  bakeCommand->callback([&] { bake::bakeArt(art, output, cache); });

  std::vector<bake::Path> sheets;
  bake::PreviewOptions options;
  CLI::App* preview = app.add_subcommand("preview", "Write a labelled contact sheet");
  preview->add_option("OUT_PNG", output)->required();
  preview->add_option("SHEET", sheets)->required()->check(CLI::ExistingFile);
  preview->add_option("--scale", options.scale, "Pixels for each design pixel (2)")
      ->check(CLI::PositiveNumber);
  preview->add_option("--background", options.background, "Any opaque SVG colour");
  preview->add_flag("--parts", options.parts, "Show each part of a rig too");
  preview->callback([&] { bake::writePreview(output, sheets, options); });

  // Help requests and usage errors return from here with the exit code CLI11 picks. An exception
  // from a callback passes through to the handler below, which returns 1.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "artbake: {}\n", error.what());
  return 1;
}
