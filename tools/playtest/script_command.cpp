/*
 * Adds the "script" command to the program and hands out the help text of the script language.
 * Parsing fills one request, which the command's callback turns into a `Script` and runs.
 */
#include "playtest/commands.h"
#include "playtest/script/script.h"

namespace quillby {
namespace {

struct Request {
  std::string file;
  std::string settingsFile;
  DriverOptions options;
};

void run(Request& request) {
  request.options.settings = settingsText(request.settingsFile);
  Script(request.options).run(contentsOf(request.file), request.file);
}

}  // namespace

void addScriptCommand(CLI::App& app) {
  // The options write into the request during parsing, after this function has returned, so the
  // callback holds a share that keeps it alive.
  const auto request = std::make_shared<Request>();
  CLI::App& command = *app.add_subcommand("script", "Run a text file of steps");
  command.add_option("FILE", request->file, "The script")->required();
  command.add_option("--seed", request->options.seed, "The seed of the random numbers");
  command.add_option("--data-dir", request->options.dataFolder,
                     "Where the save is kept; a temporary folder otherwise");
  command.add_option("--settings", request->settingsFile, "A JSON file of settings");
  command.callback([request] { run(*request); });
  command.footer(Script::help());
}

std::string scriptSteps() {
  return Script::help();
}

}  // namespace quillby
