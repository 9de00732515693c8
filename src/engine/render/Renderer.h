#pragma once
// Draws the world into the window with OpenGL 3.3 core: for every enabled
// camera in depth order, its visible renderers in instanced batches (one
// draw call per mesh and texture), flat-shaded with one directional light,
// ambient light and exponential fog, then the sky behind them, then the
// effects (blob shadows and particles, EffectsPass). Then the
// overlay passes (the interface), a requested screenshot, and the swap.
//
// A frame whose FramePlan signature equals the last drawn one, with no
// window change, no overlay::mark_dirty() and no screenshot due, is skipped
// (nothing is drawn or swapped), so an idle screen costs little.
//
// Exists only while the window is open (the window creates it).
#include <cstdint>
#include <memory>

#include "engine/render/detail/EffectsPass.h"
#include "engine/render/detail/FramePlan.h"

namespace engine {

class World;

class Renderer {
 public:
  struct Stats {
    std::int64_t frames_drawn = 0;
    std::int64_t frames_skipped = 0;
    int draw_calls = 0;     // of the last drawn frame
    std::size_t items = 0;  // renderers drawn in the last frame, over all cameras
  };

  Renderer();  // the window's GL context must be current
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The window's renderer; null when there is no window (headless).
  static Renderer* current();

  // False when the frame was skipped because nothing changed.
  bool render(World& world);
  void set_skip_unchanged(bool skip) { skip_unchanged_ = skip; }
  bool skip_unchanged() const { return skip_unchanged_; }
  // The next frame draws even if nothing changed.
  void invalidate() { have_signature_ = false; }
  const Stats& stats() const { return stats_; }

 private:
  struct Gl;
  void draw(const FramePlan& plan);
  void draw_sky(const CameraView& view, const Lighting& lighting);
  void capture_screenshot();

  std::unique_ptr<Gl> gl_;
  std::unique_ptr<EffectsPass> effects_;  // shadows and particles over each camera's world
  FramePlan plan_;
  std::uint64_t last_signature_ = 0;
  bool have_signature_ = false;
  bool skip_unchanged_ = true;
  Stats stats_;
};

}  // namespace engine
