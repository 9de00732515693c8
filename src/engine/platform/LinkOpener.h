#pragma once
// Hands web links to the desktop's opener (xdg-open) as an argument vector,
// never through a shell, and with no open descriptor but the standard three.
// Only http and https links pass, plus the mail links the game builds
// itself; headless runs record the link and open nothing. A link that could
// not be opened (refused, no opener, or the opener gave up, say for want of
// a browser) is kept for the game to tell the player. (SDL_OpenURL would
// also pass an argument vector, but it leaves every descriptor without
// close-on-exec open in the opener and the browser.)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener {
 public:
  // Receives a link that passed the checks; returns whether it was handed over.
  using Launcher = std::function<bool(const std::string& link)>;

  // An http or https link; anything else is refused (false) and logged.
  static bool open(const std::string& url);
  // A new mail with this subject and body (percent-encoded here).
  static bool open_mail(std::string_view subject, std::string_view body);
  static std::string mail_link(std::string_view subject, std::string_view body);

  // Tests replace the launcher; null restores the desktop one.
  static void set_launcher(Launcher launcher);
  // Every link handed to the launcher, in order.
  static const std::vector<std::string>& opened();
  // The links that could not be opened since the last call, oldest first.
  // The desktop opener reports from another thread; ask from the frame.
  static std::vector<std::string> take_failed();
  static void reset();

  // Starts `argv[0]` (looked up in PATH) with these arguments; with `wait`
  // returns its exit status, else 0 once it started and later hands the exit
  // status (-1 when killed) to `on_exit` on another thread. -1 when it could
  // not start, and always in the browser build: a page starts no programs.
  static int run_program(const std::vector<std::string>& argv, bool wait, std::function<void(int)> on_exit = {});

 private:
  static bool hand_over(const std::string& link);
  static void failed(const std::string& link);
};

}  // namespace engine
