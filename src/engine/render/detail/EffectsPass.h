#pragma once
// Draws what sits on top of the lit world for one camera: the blob shadows
// on the ground, then the particles (smoke and dust blended back to front,
// fire and sparks added). Every patch and particle is one instance of a
// quad built in the vertex shader from its centre and two half axes, so a
// camera's effects cost three draw calls, and each pixel only a disc or a
// soft rectangle test: cheap under software GL.
//
// Exists only while the window's GL context does (the Renderer owns it);
// draw() needs the context current.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/detail/FramePlan.h"

namespace engine {

class World;

class EffectsPass {
 public:
  EffectsPass();  // its GL objects are made by the first draw() with something to show
  ~EffectsPass();
  EffectsPass(const EffectsPass&) = delete;
  EffectsPass& operator=(const EffectsPass&) = delete;

  // Finds this frame's shadows and particles; the value changes whenever
  // what they show could (every frame while particles live).
  std::uint64_t gather(World& world, const Lighting& lighting);
  void draw(const CameraView& view, const Lighting& lighting);
  int draw_calls() const { return draw_calls_; }

  // One quad: centre, half axes, colour; `box` a soft rectangle, else a disc.
  struct Quad {
    float center[3], box;
    float half_u[3], pad_u;
    float half_v[3], pad_v;
    float color[4];
  };
  static_assert(sizeof(Quad) == 16 * sizeof(float));

 private:
  struct Gl;
  struct Shadow {
    Quad quad;
    int layer;
  };
  void build_particles(const CameraView& view, const Lighting& lighting);

  std::unique_ptr<Gl> gl_;
  std::vector<Shadow> shadows_;
  std::vector<Quad> quads_;  // this camera's: shadows, blended particles, added particles
  std::size_t shadow_count_ = 0, blended_count_ = 0, added_count_ = 0;
  int draw_calls_ = 0;
};

}  // namespace engine
