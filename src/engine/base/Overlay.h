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

// Something drawn by a pass changed; the renderer may skip redrawing an
// unchanged screen. take_dirty() reports and clears the flag.
void mark_dirty();
bool take_dirty();

}  // namespace engine::overlay
