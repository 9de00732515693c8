/*
 * Keeps the screen size and the window's handles in plain globals that start at the reference size
 * with no window.
 */
#include "engine/base/Screen.h"

namespace engine::screen {
namespace {
int g_width = kReferenceWidth;
int g_height = kReferenceHeight;
void* g_window = nullptr;
void* g_context = nullptr;
}  // namespace

int width() { return g_width; }
int height() { return g_height; }
void set_size(int w, int h) {
  // Zero or negative sizes become 1, so callers can divide by either side.
  g_width = w > 0 ? w : 1;
  g_height = h > 0 ? h : 1;
}
void* native_window() { return g_window; }
void* gl_context() { return g_context; }
void set_native(void* window, void* context) {
  g_window = window;
  g_context = context;
}
bool has_window() { return g_window != nullptr; }
void set_keep_awake(bool) {}
void set_landscape_orientation() {}

}  // namespace engine::screen
