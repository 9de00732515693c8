#pragma once
// Process-wide state of the running game that engine modules and game code
// share: headless or windowed, the target frame rate, quitting.
namespace engine::application {

bool headless();
void set_headless(bool headless);

// Frames per second the loop aims for; 0 or less means as fast as possible.
int target_frame_rate();
void set_target_frame_rate(int fps);

// Phone-only requests (keep the screen lit, lock the orientation): a desktop
// window has neither, so they are remembered and otherwise do nothing.
void keep_screen_awake(bool awake);
bool screen_kept_awake();
enum class Orientation { any, landscape_left, landscape_right, portrait };
void set_orientation(Orientation orientation);
Orientation orientation();

// Whether the window has the keyboard focus (always true without one). Input
// reports the window's focus events; the sound is silent while it is lost.
bool focused();
void set_focused(bool focused);

void quit();
bool quit_requested();
void clear_quit();

}  // namespace engine::application
