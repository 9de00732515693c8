#include "app/Options.h"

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
}

}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  CLI::App cli{"Farshot: a first-person sniper shooting game."};
  cli.add_flag("--headless", o.headless, "Run without a window (no drawing, no sound card needed)");
  cli.add_option("--scene", o.scene, "Scene to open (default: the first of assets/scenes/build.json)");
  cli.add_option("--frames", o.frames, "Stop after N frames");
  cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time");
  cli.add_option("--fixed-dt", o.fixed_dt, "Advance every frame by S real seconds instead of the clock");
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--data-dir", o.data_dir, "Where saved progress and the log live");
  cli.add_option("--assets", o.assets_dir, "The game's data folder");
  cli.add_option("--log-level", o.log_level, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--level", o.level, "Level number for the mission scene (as the menu sets it)")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--demo", o.demo, "Play the headless demo and print what happened");
  add_window_options(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!o.screenshot.empty() && (o.headless || o.demo)) {
    std::fprintf(stderr, "--screenshot needs a window: drop --headless and --demo\n");
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
