/*
 * Hands links, notices and clipboard text to the machine: links and notices go to helper programs
 * started as child processes, the clipboard to SDL. `run()` keeps each started process as an
 * errand, and `poll()` collects it after it ends and logs its line if it failed. `openLink()`
 * checks the text before it reaches whichever desktop the engine holds.
 */
#include "platform/outside/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace quillby {
namespace {

/// Starts a program without a shell and without output. Gives its process id, or 0.
pid_t launch(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) {
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn
    // call returns.
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Comes after the open, because the actions run in order and this one copies the new standard
  // output.
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments.front(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  return error == 0 ? process : 0;
}

class SystemDesktop : public Desktop {
 public:
  explicit SystemDesktop(std::string application) : application_(std::move(application)) {}

  void open(const std::string& link) override {
    run({"xdg-open", link}, fmt::format("nothing here opens {}", link));
  }

  void notify(const Notice& notice) override {
    // The `--` ends the options, so a title such as "-5 lives" is taken as text.
    run({"notify-send", "--app-name=" + application_, "--icon=" + application_,
         fmt::format("--hint=boolean:suppress-sound:{}", notice.silent), "--", notice.title,
         notice.message},
        fmt::format("{}: {}", notice.title, notice.message));
  }

  void copy(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
      logging::warn("cannot copy to the clipboard: {}", SDL_GetError());
    }
  }

  void poll() override {
    std::erase_if(errands_, [](const Errand& errand) {
      int status = 0;
      // 0 means the process still runs; asking also reaps an ended one, which would otherwise stay
      // a zombie.
      if (waitpid(errand.process, &status, WNOHANG) == 0) {
        return false;
      }
      if (status != 0) {
        logging::warn("{}", errand.lineOnFailure);
      }
      return true;
    });
  }

 private:
  struct Errand {
    pid_t process;
    std::string lineOnFailure;
  };

  void run(std::vector<std::string> words, std::string lineOnFailure) {
    if (const pid_t process = launch(std::move(words)); process != 0) {
      errands_.push_back({process, std::move(lineOnFailure)});
    } else {
      logging::warn("{}", lineOnFailure);
    }
  }

  std::string application_;
  std::vector<Errand> errands_;
};

}  // namespace

Desktop& Desktop::current() {
  return Engine::current().desktop();
}

std::shared_ptr<Desktop> openSystemDesktop(std::string application) {
  return std::make_shared<SystemDesktop>(std::move(application));
}

void openLink(const std::string& link) {
  if (link.empty()) {
    return;
  }
  // The handler would take anything else for an option or a file.
  const std::size_t schemeEnd = link.find_first_of(":/");
  // "mailto:a" passes, since its first mark is a colon; "docs/a:b" meets the slash first and is
  // refused, as is "/tmp" for its first character.
  if (std::isalpha(static_cast<unsigned char>(link.front())) == 0 ||
      schemeEnd == std::string::npos || link[schemeEnd] != ':') {
    logging::warn("\"{}\" is not a link", link);
    return;
  }
  Desktop::current().open(link);
}

}  // namespace quillby
