#pragma once
// The command line of the farshot executable.
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::string scene;               // empty: the first scene of the build list
  std::optional<long> frames;      // stop after this many frames
  std::optional<double> seconds;   // stop after this much game time
  std::optional<double> fixed_dt;  // fixed real frame length (deterministic runs)
  std::optional<unsigned long long> seed;
  std::string data_dir;
  std::string assets_dir;
  std::string log_level = "info";
  bool demo = false;
  std::optional<int> level;  // the mission's level when its scene is opened directly

  // The window (ignored when headless).
  int width = 1280;
  int height = 800;
  bool fullscreen = false;
  bool vsync = true;
  // Write a PNG of frame `screenshot_frame` and quit.
  std::string screenshot;
  long screenshot_frame = 5;
};

// Parses argv; on --help or an error prints and returns the exit code.
std::optional<int> parse_options(int argc, char** argv, Options& out);

}  // namespace app
