#pragma once
// An engine service that takes part in the frame loop (physics, navigation,
// animation, audio, drawing, input). Systems never include game code.
namespace engine {

class System {
 public:
  virtual ~System() = default;
  virtual const char* name() const = 0;
  // Order within each phase: lower first.
  virtual int order() const { return 0; }

  virtual void begin_frame() {}      // input
  virtual void fixed_step() {}       // after the components' physics ticks
  virtual void after_update() {}     // animation, navigation agents
  virtual void end_frame() {}        // audio, drawing
  virtual void scene_unloading() {}  // before the old scene's objects go
  virtual void scene_loaded() {}     // the new scene's objects exist and woke
};

}  // namespace engine
