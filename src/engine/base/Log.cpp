#include "engine/base/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> file_sink;
  std::vector<Capture*> captures;
};

State& state() {
  static State s = [] {
    State st;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    st.logger = std::make_shared<spdlog::logger>("farshot", console);
    st.logger->set_pattern("[%l] %v");
    st.logger->set_level(spdlog::level::info);
    st.logger->flush_on(spdlog::level::warn);
    return st;
  }();
  return s;
}

spdlog::level::level_enum to_spd(Level level) {
  switch (level) {
    case Level::debug: return spdlog::level::debug;
    case Level::info: return spdlog::level::info;
    case Level::warning: return spdlog::level::warn;
    case Level::error: return spdlog::level::err;
    case Level::off: return spdlog::level::off;
  }
  return spdlog::level::info;
}

void write(Level level, std::string_view line) {
  State& s = state();
  for (Capture* c : s.captures) c->add(level, std::string(line));
  s.logger->log(to_spd(level), "{}", line);
}

}  // namespace

void info(std::string_view line) { write(Level::info, line); }
void warning(std::string_view line) { write(Level::warning, line); }
void error(std::string_view line) { write(Level::error, line); }
void debug(std::string_view line) { write(Level::debug, line); }

void open_file(const std::filesystem::path& file) {
  State& s = state();
  auto& sinks = s.logger->sinks();
  if (s.file_sink) sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file_sink), sinks.end());
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  try {
    s.file_sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    s.file_sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    sinks.push_back(s.file_sink);
  } catch (const spdlog::spdlog_ex& e) {
    s.file_sink.reset();
    write(Level::warning, std::string("cannot open log file ") + file.string() + ": " + e.what());
  }
}

void set_level(Level level) { state().logger->set_level(to_spd(level)); }

Level parse_level(std::string_view name, Level fallback) {
  if (name == "debug") return Level::debug;
  if (name == "info") return Level::info;
  if (name == "warning" || name == "warn") return Level::warning;
  if (name == "error") return Level::error;
  if (name == "off") return Level::off;
  return fallback;
}

Capture::Capture() { state().captures.push_back(this); }

Capture::~Capture() {
  auto& c = state().captures;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int Capture::count(Level level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

int Capture::count_text(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine::log
