#pragma once
// The command line of the farshot executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  // Window options and the log level may also come from this file (empty:
  // the default one); the command line wins.
  std::string settings_file;
  bool demo = false;          // --headless --autoplay of level 1
  bool dump_classes = false;  // print the class registry as JSON and quit
  std::optional<int> level;   // the mission's level when its scene is opened directly
  // A file of scripted input played from the first frame (docs/data-formats.md, "Scripted input").
  std::string input_script;
  // Messages sent at given frames: "FRAME:TAG:MESSAGE[:NUMBER or X,Y,Z]" (repeatable).
  std::vector<std::string> sends;

  // The self-playing bot plays the mission scene's levels in order, one
  // results line each (--levels 1-10; default --level, else 1).
  bool autoplay = false;
  std::vector<int> levels;  // --seconds is then the game-time limit of each level
  bool person = false;      // the bot keeps to a person's limits (reaction, turn speed, aim, sight)
  std::string trace;        // with autoplay: a fingerprint of the world each game second (StateTrace)
  // Plays level 10 (or --level, --levels) with the bot and prints the frame
  // cost, the time to the first frame and the peak memory; headless unless
  // `window`, which also prints the frames drawn per second.
  bool bench = false;
  int soldiers = 0;  // with bench: soldiers kept alive
  bool window = false;
  // The bot, as a person would, plays every level in order from a fresh
  // install (or up to --level) and prints the balance table.
  bool balance_check = false;

  // The window (ignored when headless).
  int width = 1280;
  int height = 800;
  bool fullscreen = false;
  bool vsync = true;
  // Set on the command line or in the settings file (else the player's stored choice holds).
  bool size_given = false, fullscreen_given = false, vsync_given = false;
  // Write a PNG of frame `screenshot_frame` and quit.
  std::string screenshot;
  long screenshot_frame = 5;
  bool screenshot_at_end = false;  // under --autoplay: of the first results panel instead
};

// "3", "1-10": the levels they name, in order; empty for a malformed range.
std::vector<int> parse_level_range(const std::string& text);

// $XDG_CONFIG_HOME/farshot/settings.ini
std::filesystem::path default_settings_file();

// Parses argv (and the settings file first); on --help, --version or an
// error prints and returns the exit code.
std::optional<int> parse_options(int argc, char** argv, Options& out);

}  // namespace app
