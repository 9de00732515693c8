/*
 * Declares the program's options with CLI11 and turns the arguments and the settings file into one
 * Options object. parse_options tries the settings file alone first, then parses both together,
 * then expands the level ranges and refuses combinations that do not fit. An empty result means
 * the program may go on; a number is the exit code to leave with. The option declarations are
 * shared by both parses, so the trial accepts the same settings as the real one.
 */
#include "app/Options.h"

#include "app/TimedSend.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>

#include "engine/base/UserDirs.h"

namespace app {
namespace {

// The options a settings file may also set are configurable(); the command line wins over the file.
void add_window_options(CLI::App& cli, Options& o) {
  cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 16384))->configurable();
  cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 16384))->configurable();
  // The "!" makes --windowed the negative form of the same flag: it stores false in `fullscreen`,
  // and it counts as a use of --fullscreen.
  cli.add_flag("--fullscreen,!--windowed", o.fullscreen, "Start fullscreen, or in a window (F11 or Alt+Enter toggles)")
      ->configurable();
  cli.add_flag("--vsync,!--no-vsync", o.vsync, "Wait for the display's refresh (the default), or not")->configurable();
  cli.add_option("--screenshot", o.screenshot,
                 "Write a PNG of the window and quit (starts a private Xvfb when there is no display)");
  cli.add_option("--screenshot-frame", o.screenshot_frame, "Frame to take the screenshot of (the first is 1)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--screenshot-at-end", o.screenshot_at_end,
               "With --autoplay: take the screenshot when the first results panel shows");
}

// --levels is gathered as raw text in `ranges`; read_levels turns it into numbers after the parse,
// when o.levels is filled.
void add_bot_options(CLI::App& cli, Options& o, std::vector<std::string>& ranges) {
  cli.add_flag("--autoplay", o.autoplay, "The self-playing bot plays the mission (windowed or headless)");
  cli.add_option("--levels", ranges, "With --autoplay: levels to play in a row, e.g. 1-10 (repeatable)");
  cli.add_flag("--person", o.person,
               "With --autoplay: the bot keeps to a person's limits (reaction time, turn speed, aim, what shows)");
  cli.add_option("--trace", o.trace,
                 "With --autoplay: write a fingerprint of the game's state each second of game time to this file "
                 "(two runs with one seed and a fixed step write the same lines)");
  cli.add_flag("--balance-check", o.balance_check,
               "The bot plays every level in order from a fresh install with a person's limits (up to --level N) "
               "and prints the balance table; fails when a level is not won");
  cli.add_flag("--bench", o.bench,
               "Play level 10 (or --level, --levels) with the bot, headless, and print the frame cost, the time to "
               "the first frame and the peak memory");
  cli.add_option("--soldiers", o.soldiers, "With --bench: keep N soldiers alive once the mission starts")
      ->check(CLI::Range(0, 500));
  cli.add_flag("--window", o.window,
               "With --bench: draw in a window (1280x720 unless told; a private Xvfb when there is no display) and "
               "print the frames drawn per second");
}

void add_options(CLI::App& cli, Options& o, std::vector<std::string>& ranges) {
  // Has to come before the options are added, because they take their defaults at creation. From
  // here on an option is closed to the settings file unless it calls configurable() itself.
  cli.option_defaults()->configurable(false);
  cli.set_version_flag("--version", std::string("farshot ") + FARSHOT_VERSION);
  cli.set_config("--settings", o.settings_file,
                 "Settings file: lines such as 'width = 1600' (default " + default_settings_file().string() + ")");
  // An unknown name in the settings file is then an error, so a misspelt setting is not silently
  // ignored.
  cli.allow_config_extras(CLI::config_extras_mode::error);
  cli.add_flag("--headless", o.headless, "Run without a window (no drawing, no sound card needed)");
  cli.add_option("--scene", o.scene, "Scene to open (default: the first of assets/scenes/build.json)");
  cli.add_option("--frames", o.frames, "Stop after N frames");
  cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time (with --autoplay: per level, default 300)");
  cli.add_option("--fixed-dt", o.fixed_dt, "Advance every frame by S real seconds instead of the clock");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--data-dir", o.data_dir, "Where saved progress, screenshots and the log live");
  cli.add_option("--assets", o.assets_dir, "The game's data folder");
  cli.add_option("--log-level", o.log_level, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}))
      ->configurable();
  cli.add_option("--input", o.input_script, "Play a file of scripted taps, drags, clicks and keys from the start");
  cli.add_option("--send", o.sends,
                 "At frame N send a named message to every object with a tag: N:TAG:MESSAGE[:NUMBER or X,Y,Z]")
      ->check([](const std::string& s) {
        // CLI11 takes an empty string from a check as a pass and other text as the error to print.
        return TimedSend::parse(s)
                   ? std::string()
                   : "expected FRAME:TAG:MESSAGE[:NUMBER or X,Y,Z] with one of the game's tags, got " + s;
      });
  cli.add_option("--level", o.level, "Level number for the mission scene (as the menu sets it)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--dump-classes", o.dump_classes,
               "Print every component class data files may name (fields, defaults, handlers) as JSON and quit");
  cli.add_flag("--demo", o.demo,
               "Headless, the bot plays level 1 and prints the result (as make run without a display)");
  add_window_options(cli, o);
  add_bot_options(cli, o, ranges);
}

// The file --settings names on the command line, else the default one.
std::string settings_file_asked(int argc, char** argv, const std::string& fallback) {
  // Scans argv by hand because the file must be known before CLI11 parses. Both "--settings FILE"
  // and "--settings=FILE" are understood, 11 being the length of "--settings=". A final --settings
  // with no value gives the fallback.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--settings") == 0 && i + 1 < argc) return argv[i + 1];
    if (std::strncmp(argv[i], "--settings=", 11) == 0) return argv[i] + 11;
  }
  return fallback;
}

bool asks_only_about_the_program(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--version"))
      return true;
  return false;
}

// Reads the settings file on its own first, so that its mistakes are told as its own.
std::optional<int> check_settings_file(const std::string& file) {
  std::error_code ec;
  // A file that is not there is no mistake at this stage. The error_code form of exists() reports
  // a failure without throwing.
  if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
  // The values land in a throwaway Options, so this trial leaves the caller's object untouched.
  // The file is passed as the default of --settings, since the argument list below is empty.
  Options scratch;
  scratch.settings_file = file;
  std::vector<std::string> ranges;
  CLI::App only_the_file;
  add_options(only_the_file, scratch, ranges);
  try {
    // With no arguments given, a parse error here stems from the settings file and not from the
    // command line.
    only_the_file.parse(std::vector<std::string>{});
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "settings file %s: %s (the settings may set width, height, fullscreen, vsync, log-level)\n",
                 file.c_str(), e.what());
    return 2;
  }
  return std::nullopt;
}

// Joins the ranges in the order given and keeps repeats: "1-3" followed by "2" gives 1, 2, 3, 2.
// The first malformed range stops the reading, and `out` may by then hold the earlier ones.
bool read_levels(const std::vector<std::string>& ranges, std::vector<int>& out) {
  for (const std::string& r : ranges) {
    std::vector<int> some = parse_level_range(r);
    if (some.empty()) {
      std::fprintf(stderr, "--levels: expected N or A-B with 1 <= A <= B, got '%s'\n", r.c_str());
      return false;
    }
    out.insert(out.end(), some.begin(), some.end());
  }
  return true;
}

}  // namespace

std::filesystem::path default_settings_file() { return engine::user_dirs::config() / "settings.ini"; }

std::vector<int> parse_level_range(const std::string& text) {
  int a = 0, b = 0;
  char dash = 0, rest = 0;
  // The count of converted fields tells the forms apart: "3" gives 1 and "1-10" gives 3. The last
  // %c is there to catch trailing text: "1-10x" gives 4 and is refused, as are "3x" and "1-" with
  // 2.
  const int n = std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &rest);
  if (n == 1)
    b = a;
  else if (n != 3 || dash != '-')
    return {};
  // Bounds the list at 1001 levels: "1-1001" passes and "1-1002" does not.
  if (a < 1 || b < a || b - a > 1000) return {};
  std::vector<int> levels;
  for (int l = a; l <= b; ++l) levels.push_back(l);
  return levels;
}

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  if (asks_only_about_the_program(argc, argv)) {
    o.settings_file.clear();  // --help and --version answer whatever the settings file holds
  } else {
    // A path the caller has already put in `o` is kept and serves as the default for --settings.
    if (o.settings_file.empty()) o.settings_file = default_settings_file().string();
    if (auto bad = check_settings_file(settings_file_asked(argc, argv, o.settings_file))) return bad;
  }
  CLI::App cli{"Farshot: a first-person sniper shooting game."};
  std::vector<std::string> ranges;
  // The options write straight into `o` and `ranges`, so both must outlive the parse, and values
  // already in `o` stand where nothing is given.
  add_options(cli, o, ranges);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests arrive here as exceptions too; exit() prints their text and
    // returns 0, and for real errors a non-zero code.
    return cli.exit(e);
  }
  if (!read_levels(ranges, o.levels)) return 2;
  // Counted after the parse, so values from the settings file are included.
  o.size_given = cli.count("--width") + cli.count("--height") > 0;
  o.fullscreen_given = cli.count("--fullscreen") > 0;
  o.vsync_given = cli.count("--vsync") > 0;
  if ((o.window || o.soldiers) && !o.bench) {
    std::fprintf(stderr, "--window and --soldiers go with --bench\n");
    return 2;
  }
  // Replaces the default 800, so an untouched bench window is 1280x720. A height given on the
  // command line or in the settings file stands.
  if (o.bench && o.window && cli.count("--height") == 0) o.height = 720;
  if (!o.screenshot.empty() && (o.headless || o.demo || o.bench)) {
    std::fprintf(stderr, "--screenshot needs a window: drop --headless and --demo\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
