#pragma once
// Process-wide state of the running game that engine modules and game code
// share: headless or windowed, the target frame rate, quitting.
namespace engine::application {

bool headless();
void set_headless(bool headless);

// Frames per second the loop aims for; 0 or less means as fast as possible.
int target_frame_rate();
void set_target_frame_rate(int fps);

void quit();
bool quit_requested();
void clear_quit();

}  // namespace engine::application
