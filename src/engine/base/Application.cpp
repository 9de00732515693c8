/*
 * Holds the process-wide settings and requests as plain variables behind getters and setters.
 * Setting one only records it; acting on it is left to the code that asks.
 */
#include "engine/base/Application.h"

namespace engine::application {
namespace {
bool g_headless = true;
bool g_fixed_step = false;
int g_target_fps = 60;
bool g_quit = false;
bool g_awake = false;
// Starts true, so a run that never reports focus events counts as focused.
bool g_focused = true;
Orientation g_orientation = Orientation::any;
}  // namespace

bool headless() { return g_headless; }
void set_headless(bool h) { g_headless = h; }
bool fixed_step() { return g_fixed_step; }
void set_fixed_step(bool fixed) { g_fixed_step = fixed; }
int target_frame_rate() { return g_target_fps; }
void set_target_frame_rate(int fps) { g_target_fps = fps; }
void keep_screen_awake(bool awake) { g_awake = awake; }
bool screen_kept_awake() { return g_awake; }
void set_orientation(Orientation o) { g_orientation = o; }
Orientation orientation() { return g_orientation; }
bool focused() { return g_focused; }
void set_focused(bool f) { g_focused = f; }
// Only raises a flag, which stays up until clear_quit().
void quit() { g_quit = true; }
bool quit_requested() { return g_quit; }
void clear_quit() { g_quit = false; }

}  // namespace engine::application
