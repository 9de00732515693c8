#pragma once
// Process-wide state of the running game that engine modules and game code
// share: headless or windowed, the target frame rate, quitting.
namespace engine::application {

bool headless();
void set_headless(bool headless);

// Frames advance by a fixed step, not by the clock (headless runs, screenshots,
// --fixed-dt, the bot's measuring runs): then nothing a frame does may hang
// on the real clock or on another thread's speed, so that one seed gives one
// run. Work handed to a thread is waited for in the frame that asks for it.
bool fixed_step();
void set_fixed_step(bool fixed);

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
