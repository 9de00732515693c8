#pragma once
// The drawing module in the frame loop: at the end of every frame it hands
// the world to the window's renderer. Without a window (headless runs,
// tests) it does nothing and never touches OpenGL.
#include "engine/scene/System.h"

namespace engine {

class RenderSystem : public System {
 public:
  const char* name() const override { return "render"; }
  int order() const override { return 1000; }  // after audio and everything else
  void end_frame() override;
};

}  // namespace engine
