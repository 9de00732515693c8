#include "engine/platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/net/HttpFetch.h"

extern char** environ;
#ifdef __EMSCRIPTEN__
extern "C" int farshot_open_in_new_tab(const char* url);  // platform/web/web_library.js
#endif

namespace engine {
namespace {

struct State {
  LinkOpener::Launcher launcher;
  std::vector<std::string> opened;
};
State& s() {
  static State st;
  return st;
}

// Failures come from the opener's waiting thread as well as from the frame.
std::mutex& failed_mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& failed_links() {
  static std::vector<std::string> f;
  return f;
}

void percent_encode(std::string& out, std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

// For the log: a link from data must not write lines of its own.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return out;
}

}  // namespace

// xdg-open answers once it has handed the link on (0) or given up (non-zero:
// no browser, no desktop); that answer comes later, off the frame thread.
static bool desktop_launch(const std::string& link) {
  if (application::headless()) {
    log::info("headless: not opening " + link);
    return true;
  }
#ifdef __EMSCRIPTEN__
  // The browser opens it in a new tab.
  if (farshot_open_in_new_tab(link.c_str())) return true;
  log::warning("the browser did not open a new tab for the link");
  return false;
#else
  const int started = LinkOpener::run_program({"xdg-open", link}, false, [shown = link](int status) {
    if (status == 0) return;
    log::warning("xdg-open could not open a link (exit status " + std::to_string(status) + ")");
    std::lock_guard lock(failed_mutex());
    failed_links().push_back(shown);
  });
  return started == 0;
#endif
}

bool LinkOpener::open(const std::string& url) {
  if (!net::is_web_url(url)) {
    log::warning("refused to open a link that is not http or https: \"" + printable(url) + "\"");
    failed(url);
    return false;
  }
  return hand_over(url);
}

std::string LinkOpener::mail_link(std::string_view subject, std::string_view body) {
  std::string link = "mailto:?subject=";
  percent_encode(link, subject);
  link += "&body=";
  percent_encode(link, body);
  return link;
}

bool LinkOpener::open_mail(std::string_view subject, std::string_view body) {
  return hand_over(mail_link(subject, body));
}

bool LinkOpener::hand_over(const std::string& link) {
  s().opened.push_back(link);
  const bool ok = s().launcher ? s().launcher(link) : desktop_launch(link);
  if (!ok) failed(link);
  return ok;
}

void LinkOpener::failed(const std::string& link) {
  std::lock_guard lock(failed_mutex());
  failed_links().push_back(link);
}

std::vector<std::string> LinkOpener::take_failed() {
  std::lock_guard lock(failed_mutex());
  std::vector<std::string> out;
  out.swap(failed_links());
  return out;
}

void LinkOpener::set_launcher(Launcher launcher) { s().launcher = std::move(launcher); }
const std::vector<std::string>& LinkOpener::opened() { return s().opened; }
void LinkOpener::reset() {
  s() = State();
  take_failed();
}

int LinkOpener::run_program(const std::vector<std::string>& argv, bool wait, std::function<void(int)> on_exit) {
  if (argv.empty()) return -1;
#ifdef __EMSCRIPTEN__
  (void)wait, (void)on_exit;
  log::warning("a page cannot start " + argv[0]);
  return -1;
#else
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Only standard input, output and error reach the program: not the save
  // file, the log or a socket that a descriptor without close-on-exec leaves.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    log::warning("could not start " + argv[0]);
    return -1;
  }
  auto exit_status = [](pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  if (!wait) {
    // Reaped off the frame thread so the opener leaves no zombie.
    std::thread([pid, exit_status, on_exit = std::move(on_exit)] {
      const int status = exit_status(pid);
      if (on_exit) on_exit(status);
    }).detach();
    return 0;
  }
  return exit_status(pid);
#endif
}

}  // namespace engine
