#pragma once
// The one pool of live particles of a world: emitters add to it, this system
// moves them every frame by the scaled frame time (so a paused game freezes
// them and slow motion slows them), and the renderer's effects pass draws
// them as soft camera-facing discs or streaks.
//
// Particles outlive their emitter: an effect object removed after its
// blast leaves its smoke to fade. The pool is capped (kCapacity); past it
// the oldest particles make room. A scene change empties it.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

namespace engine {

enum class ParticleBlend : std::uint8_t { alpha, add };

struct Particle {
  Vec3 position{0.f};
  Vec3 velocity{0.f};
  float age = 0, life = 1;
  float start_size = 0.1f, end_size = 0.1f;
  Color start_color{1.f}, end_color{1.f};
  float gravity = 0;  // metres per second squared, downwards
  float drag = 0;     // share of the speed lost per second
  float stretch = 0;  // a streak as long as the distance travelled in this many seconds
  ParticleBlend blend = ParticleBlend::alpha;
  bool lit = false;  // tinted by the scene's light (smoke, dust), not glowing
  int layer = 0;

  float progress() const { return life > 0 ? age / life : 1.f; }
  float size() const;
  Color color() const;
};

class ParticleSystem : public System {
 public:
  static constexpr std::size_t kCapacity = 3000;

  const char* name() const override { return "particles"; }
  int order() const override { return 30; }  // after animation: emitters on bones see this frame's pose
  void after_update() override;
  void scene_unloading() override { particles_.clear(); }

  void add(const Particle& p);
  // Advances every particle by dt seconds and drops the spent ones.
  void step(float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  // The generator effects draw from: their own, so that they never shift
  // the game's seeded random numbers.
  std::minstd_rand& random() { return random_; }
  float random_range(float lo, float hi);

  // The running world's system (every world has one).
  static ParticleSystem& current();

 private:
  std::vector<Particle> particles_;
  std::minstd_rand random_{12345};
};

}  // namespace engine
