#pragma once
// The screen the game draws to: its size in pixels (origin bottom-left for
// positions) and, when a window exists, its native handles for the modules
// that draw into it. Headless runs keep the reference size of 1280 x 800.
namespace engine::screen {

inline constexpr int kReferenceWidth = 1280;
inline constexpr int kReferenceHeight = 800;

int width();
int height();
void set_size(int width, int height);

// Set by the window: the SDL_Window* and its OpenGL context, or null.
void* native_window();
void* gl_context();
void set_native(void* window, void* gl_context);
bool has_window();

// Harmless on desktop; kept so that game code can ask for them.
void set_keep_awake(bool keep);
void set_landscape_orientation();

}  // namespace engine::screen
