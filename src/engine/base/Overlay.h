#pragma once
// Drawing passes that run after the 3D world each frame, in order, while the
// window's OpenGL context is current (the interface layer draws here). The
// renderer calls run(); headless runs never do.
#include <functional>

namespace engine::overlay {

using Pass = std::function<void()>;
// Returns an id for remove().
int add(int order, Pass pass);
void remove(int id);
void run();

// Interface code raises this when what it draws may have changed, so that a
// renderer that skips unchanged frames draws the next one.
void mark_dirty();
// True once after mark_dirty(); clears the flag.
bool take_dirty();

}  // namespace engine::overlay
