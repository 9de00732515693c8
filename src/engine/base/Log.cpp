/*
 * Hands each line first to the live Capture objects and then to one spdlog logger, which prints to
 * stderr and, while a file is open, to a rotating file sink. The functions share one State, built
 * on first use. Opening the file also publishes its descriptor in crash_fd, because the signal
 * handler cannot go through the logger and writes to that descriptor directly. An uncaught
 * exception takes both paths: on_terminate logs it as an error, then aborts, which raises a signal
 * the handler notes when installed.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

namespace engine::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> file_sink;
  // Not owned: a Capture adds its own address when built and takes it out when destroyed.
  std::vector<Capture*> captures;
};

// Built on the first call, so a line logged during static initialisation already finds a logger.
State& state() {
  static State s = [] {
    State st;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    st.logger = std::make_shared<spdlog::logger>("farshot", console);
    st.logger->set_pattern("[%l] %v");
    st.logger->set_level(spdlog::level::info);
    // Every line reaches the disk at once: after a crash the log ends where
    // the game did.
    st.logger->flush_on(spdlog::level::info);
    return st;
  }();
  return s;
}

spdlog::level::level_enum to_spd(Level level) {
  switch (level) {
    case Level::debug:
      return spdlog::level::debug;
    case Level::info:
      return spdlog::level::info;
    case Level::warning:
      return spdlog::level::warn;
    case Level::error:
      return spdlog::level::err;
    case Level::off:
      return spdlog::level::off;
  }
  return spdlog::level::info;
}

// Captures get the line before the logger applies its level, so a debug line is recorded even
// while the logger, at info, drops it.
void write(Level level, std::string_view line) {
  State& s = state();
  for (Capture* c : s.captures) c->add(level, std::string(line));
  // The text goes in as an argument, not as the format, so braces inside it are printed as they
  // stand.
  s.logger->log(to_spd(level), "{}", line);
}

}  // namespace

void info(std::string_view line) { write(Level::info, line); }
void warning(std::string_view line) { write(Level::warning, line); }
void error(std::string_view line) { write(Level::error, line); }
void debug(std::string_view line) { write(Level::debug, line); }

namespace {

constexpr std::size_t kMaxLogBytes = std::size_t{5} * 1024 * 1024;

// The open log file, for the crash note (a signal handler cannot use spdlog).
volatile sig_atomic_t crash_fd = -1;

spdlog::file_event_handlers file_events() {
  spdlog::file_event_handlers events;
  events.after_open = [](const spdlog::filename_t&, std::FILE* f) {
    // A browser or file manager the game starts must not inherit the log.
    ::fcntl(::fileno(f), F_SETFD, FD_CLOEXEC);
    // Rotation reopens the file and runs this again, so the crash note follows the current file.
    crash_fd = ::fileno(f);
  };
  events.before_close = [](const spdlog::filename_t&, std::FILE* f) {
    // Withdrawn before the close, since the system may give the same number to another file
    // afterwards. The comparison leaves a newer file's descriptor alone.
    if (crash_fd == ::fileno(f)) crash_fd = -1;
  };
  return events;
}

}  // namespace

void open_file(const std::filesystem::path& file) {
  // The old sink has to leave the logger first, or lines would go to both files.
  close_file();
  State& s = state();
  std::error_code ec;
  // An error here is not checked; a folder that is still missing shows up when the sink fails to
  // open its file.
  std::filesystem::create_directories(file.parent_path(), ec);
  try {
    // The true asks for a rotation on opening, which gives each run a fresh file. A run that
    // outgrows kMaxLogBytes rotates too and so takes up more than one of the kept files.
    s.file_sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxLogBytes, kKeptLogs, true,
                                                                         file_events());
    // Set on this sink alone, so stderr keeps the short pattern without the time.
    s.file_sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    s.logger->sinks().push_back(s.file_sink);
  } catch (const spdlog::spdlog_ex& e) {
    s.file_sink.reset();
    // The failed sink was not added to the logger, so this warning reaches stderr and the
    // captures, and the program carries on without a file.
    write(Level::warning, std::string("cannot open log file ") + file.string() + ": " + e.what());
  }
}

// Builds names only, without looking at the disk: a/farshot.log gives itself and then
// a/farshot.1.log to a/farshot.4.log. The numbering must match the names the rotating sink uses.
std::vector<std::filesystem::path> kept_logs(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files{file};
  const std::filesystem::path stem = file.parent_path() / file.stem();
  for (int i = 1; i <= kKeptLogs; ++i)
    files.push_back(stem.string() + "." + std::to_string(i) + file.extension().string());
  return files;
}

namespace {
// A hard link cannot replace a file; across file systems a copy that must
// not exist yet stands in for it.
bool move_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  // The link fails with EEXIST when the target is taken, and then nothing is tried further.
  // Another failure, such as a different file system, falls back to a copy that also refuses an
  // existing target.
  if (::link(from.c_str(), to.c_str()) != 0 &&
      (errno == EEXIST || !std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec)))
    return false;
  // The old name goes only once the new one exists, so a failed move leaves the source in place.
  std::filesystem::remove(from, ec);
  return true;
}
}  // namespace

int move_logs(const std::filesystem::path& old_file, const std::filesystem::path& new_file) {
  std::error_code ec;
  // With both files in one folder, the lists below could name the same files, so there is nothing
  // to move.
  if (std::filesystem::equivalent(old_file.parent_path(), new_file.parent_path(), ec)) return 0;
  std::filesystem::create_directories(new_file.parent_path(), ec);
  const std::vector<std::filesystem::path> from = kept_logs(old_file), to = kept_logs(new_file);
  // A folder that has a log of its own keeps its history; mixing in older runs would mislabel them.
  if (std::filesystem::exists(to.front(), ec)) return 0;
  int moved = 0;
  // Equal indexes mean equal age in both lists, so farshot.2.log stays the second oldest run back.
  // A gap or a taken target skips that one file and the rest still move.
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (!std::filesystem::is_regular_file(from[i], ec) || std::filesystem::exists(to[i], ec)) continue;
    if (move_without_replacing(from[i], to[i])) ++moved;
  }
  return moved;
}

void close_file() {
  State& s = state();
  auto& sinks = s.logger->sinks();
  // The logger shares ownership of the sink, so it must let go as well before the reset below can
  // destroy the sink and close the file. Without an open file this does nothing.
  if (s.file_sink) sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file_sink), sinks.end());
  s.file_sink.reset();
}

namespace {

void write_raw(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    // A write may take only part of the text, so the loop goes on from where it stopped. An error
    // ends it quietly, as a crashing process has nowhere to report it.
    const ssize_t n = ::write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Returns string literals, so the signal handler can call it without allocating.
const char* signal_name(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV, invalid memory access";
    case SIGBUS:
      return "SIGBUS, bad memory access";
    case SIGFPE:
      return "SIGFPE, arithmetic error";
    case SIGILL:
      return "SIGILL, illegal instruction";
    case SIGABRT:
      return "SIGABRT, aborted";
    default:
      return "fatal";
  }
}

// Only async-signal-safe calls: write, signal, raise.
extern "C" void on_fatal_signal(int sig) {
  char note[128] = "[crash] farshot stopped by signal ";
  std::size_t at = std::strlen(note);
  char digits[8];
  int n = 0;
  // Digits come out last first, so 10 is stored as 0, 1 and the next loop reads it backwards. The
  // n == 0 test gives zero a digit too.
  for (int v = sig; n == 0 || v > 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
  while (n > 0 && at < sizeof note - 1) note[at++] = digits[--n];
  note[at] = '\0';
  // Read once, so the whole note goes to one descriptor; -1 means no file is open and is skipped
  // below.
  const int fd = crash_fd;
  for (int out : {fd, STDERR_FILENO}) {
    if (out < 0) continue;
    write_raw(out, note);
    write_raw(out, " (");
    write_raw(out, signal_name(sig));
    write_raw(out, ")\n");
  }
  // With the default action restored, raising the signal again ends the process by that same
  // signal, so its parent sees the true cause.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

[[noreturn]] void on_terminate() {
  std::string what = "no exception";
  // Null when std::terminate was reached without an exception, for example by destroying a thread
  // that is still joinable.
  if (std::exception_ptr e = std::current_exception()) {
    // Rethrowing is how the stored exception's type and message are reached.
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      what = std::string("uncaught exception: ") + x.what();
    } catch (...) {
      what = "uncaught exception of an unknown type";
    }
  }
  error("farshot stopped by std::terminate: " + what);
  std::abort();
}

}  // namespace

void catch_crashes() {
  std::set_terminate(on_terminate);
#if defined(__SANITIZE_ADDRESS__)
  return;  // the address sanitizer reports these signals itself, with more to say
#endif
  // Its own stack, so that a stack overflow still gets its note.
  static char alternate_stack[64 * 1024];
  // The alternate stack belongs to the thread that makes this call.
  stack_t ss{};
  ss.ss_sp = alternate_stack;
  ss.ss_size = sizeof alternate_stack;
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  // SA_ONSTACK selects the stack above. SA_RESETHAND drops the handler on entry, so a second fault
  // of the same kind inside it ends the process instead of looping.
  sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(sig, &sa, nullptr);
}

// Limits the logger only; captures still receive every level.
void set_level(Level level) { state().logger->set_level(to_spd(level)); }

// Matches exact lower-case names; other text, including an empty string, gives the fallback.
Level parse_level(std::string_view name, Level fallback) {
  if (name == "debug") return Level::debug;
  if (name == "info") return Level::info;
  if (name == "warning" || name == "warn") return Level::warning;
  if (name == "error") return Level::error;
  if (name == "off") return Level::off;
  return fallback;
}

// The list holds this address, which is why a Capture cannot be copied.
Capture::Capture() { state().captures.push_back(this); }

Capture::~Capture() {
  auto& c = state().captures;
  // Without this, the next line written would be added to a destroyed object.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// An empty fragment is found in any text, so the default argument counts all lines of the level.
int Capture::count(Level level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

int Capture::count_text(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

}  // namespace engine::log
