#include "app/Options.h"

#include "app/TimedSend.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace app {
namespace {

void add_window_options(CLI::App& cli, Options& o) {
  cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 16384));
  cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 16384));
  cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 or Alt+Enter toggles)");
  cli.add_flag("!--no-vsync", o.vsync, "Do not wait for the display's refresh");
  cli.add_option("--screenshot", o.screenshot,
                 "Write a PNG of the window and quit (starts a private Xvfb when there is no display)");
  cli.add_option("--screenshot-frame", o.screenshot_frame, "Frame to take the screenshot of (the first is 1)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--screenshot-at-end", o.screenshot_at_end,
               "With --autoplay: take the screenshot when the first results panel shows");
}

void add_bot_options(CLI::App& cli, Options& o, std::vector<std::string>& ranges) {
  cli.add_flag("--autoplay", o.autoplay, "The self-playing bot plays the mission (windowed or headless)");
  cli.add_option("--levels", ranges, "With --autoplay: levels to play in a row, e.g. 1-10 (repeatable)");
  cli.add_flag("--bench", o.bench, "Play level 10 headless with the bot and print the frame cost");
}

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

std::vector<int> parse_level_range(const std::string& text) {
  int a = 0, b = 0;
  char dash = 0, rest = 0;
  const int n = std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &rest);
  if (n == 1)
    b = a;
  else if (n != 3 || dash != '-')
    return {};
  if (a < 1 || b < a || b - a > 1000) return {};
  std::vector<int> levels;
  for (int l = a; l <= b; ++l) levels.push_back(l);
  return levels;
}

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  CLI::App cli{"Farshot: a first-person sniper shooting game."};
  cli.add_flag("--headless", o.headless, "Run without a window (no drawing, no sound card needed)");
  cli.add_option("--scene", o.scene, "Scene to open (default: the first of assets/scenes/build.json)");
  cli.add_option("--frames", o.frames, "Stop after N frames");
  cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time (with --autoplay: per level, default 300)");
  cli.add_option("--fixed-dt", o.fixed_dt, "Advance every frame by S real seconds instead of the clock");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--data-dir", o.data_dir, "Where saved progress and the log live");
  cli.add_option("--assets", o.assets_dir, "The game's data folder");
  cli.add_option("--log-level", o.log_level, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--input", o.input_script, "Play a file of scripted taps, drags, clicks and keys from the start");
  cli.add_option("--send", o.sends,
                 "At frame N send a named message to every object with a tag: N:TAG:MESSAGE[:NUMBER or X,Y,Z]")
      ->check([](const std::string& s) {
        return TimedSend::parse(s) ? std::string() : "expected FRAME:TAG:MESSAGE[:NUMBER or X,Y,Z], got " + s;
      });
  cli.add_option("--level", o.level, "Level number for the mission scene (as the menu sets it)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--demo", o.demo,
               "Headless, the bot plays level 1 and prints the result (as make run without a display)");
  add_window_options(cli, o);
  std::vector<std::string> ranges;
  add_bot_options(cli, o, ranges);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!read_levels(ranges, o.levels)) return 2;
  if (!o.screenshot.empty() && (o.headless || o.demo || o.bench)) {
    std::fprintf(stderr, "--screenshot needs a window: drop --headless and --demo\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
