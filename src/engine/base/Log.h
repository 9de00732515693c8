#pragma once
// Development log: info, warning and error lines to stderr and a log file.
// The file keeps the last few runs (farshot.log, then farshot.1.log and
// older), every line at info or above is on the disk when the call returns,
// and a crash leaves a short note of the signal at its end.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { debug, info, warning, error, off };

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void debug(std::string_view line);

// Adds a log file beside stderr; replaces an earlier file. The log of the
// run before moves to name.1.log (and so on, up to kKeptLogs older ones).
void open_file(const std::filesystem::path& file);
void close_file();
inline constexpr int kKeptLogs = 4;
// The file and its older copies (name.1.log ...), newest first.
std::vector<std::filesystem::path> kept_logs(const std::filesystem::path& file);
// Moves the logs of earlier runs kept beside `old_file` to beside `new_file`
// (the log has a new folder), unless the new folder already has a log of its
// own. A file is never replaced. Returns how many moved.
int move_logs(const std::filesystem::path& old_file, const std::filesystem::path& new_file);
// From here on a fatal signal or std::terminate writes a note of it to the
// log file and stderr before the process ends as it would have.
void catch_crashes();
void set_level(Level level);
Level parse_level(std::string_view name, Level fallback);

// Records every line written while it lives (for tests and the bot).
class Capture {
 public:
  struct Line {
    Level level;
    std::string text;
  };
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Lines at this level whose text contains the fragment.
  int count(Level level, std::string_view fragment = {}) const;
  int count_text(std::string_view fragment) const;
  void clear() { lines_.clear(); }
  void add(Level level, std::string text) { lines_.push_back({level, std::move(text)}); }

 private:
  std::vector<Line> lines_;
};

}  // namespace engine::log
