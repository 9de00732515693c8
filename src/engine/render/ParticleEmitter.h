#pragma once
// Sends particles into the world's ParticleSystem: a burst each time it is
// enabled (an effect copied from a template bursts once), and a steady
// stream of `rate` a second while enabled (for `duration` seconds after
// enabling, or for as long as it stays enabled when 0). Particles leave in
// a cone of half-angle `spread` degrees about the object's `direction`
// (local; 180 sends them every way), from within `radius` of the object.
// Ranges are [min, max], picked anew for every particle; colours and sizes
// go from their start to their end value over each particle's life.
//
//   {"type": "ParticleEmitter", "burst": 24, "lifetime": [0.4, 0.9], "speed": [2, 6],
//    "spread": 180, "size": [0.6, 2.2], "color": "#ffb040", "end_color": "#50301000",
//    "blend": "add"}
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

template <>
struct EnumNames<ParticleBlend> {
  static constexpr const char* names[] = {"alpha", "add"};
};

class ParticleEmitter : public Component {
  FARSHOT_COMPONENT(ParticleEmitter, Component)
 public:
  int burst = 10;
  float rate = 0;
  float duration = 0;
  Vec2 lifetime{0.5f, 1.f};
  Vec2 speed{1.f, 3.f};
  Vec3 direction{0.f, 1.f, 0.f};
  float spread = 30;
  float radius = 0;
  float gravity = 0;
  float drag = 0;
  Vec2 size{0.2f, 0.2f};  // start, end
  float size_jitter = 0;  // share by which a particle's size may differ
  Color color{1.f};
  Color end_color{1.f, 1.f, 1.f, 0.f};
  ParticleBlend blend = ParticleBlend::alpha;
  float stretch = 0;
  bool lit = false;

  void emit(int count);
  void on_enable() override;
  void update() override;

 private:
  float elapsed_ = 0;
  float owed_ = 0;  // part of a particle the stream has yet to send
};

}  // namespace engine
