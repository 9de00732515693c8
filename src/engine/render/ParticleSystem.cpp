/*
 * Holds live particles in one vector, which is aged, moved and then pruned after each update.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(ParticleSystem);

float Particle::size() const { return start_size + (end_size - start_size) * std::clamp(progress(), 0.f, 1.f); }

Color Particle::color() const { return glm::mix(start_color, end_color, std::clamp(progress(), 0.f, 1.f)); }

void ParticleSystem::add(const Particle& p) {
  // A particle without life would be erased by the next step, so it takes no slot.
  if (p.life <= 0) return;
  if (particles_.size() >= kCapacity) {
    // The oldest (by share of life spent) makes room.
    auto oldest = std::max_element(particles_.begin(), particles_.end(),
                                   [](const Particle& a, const Particle& b) { return a.progress() < b.progress(); });
    *oldest = p;
    return;
  }
  particles_.push_back(p);
}

void ParticleSystem::step(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= p.gravity * dt;
    // The factor stops at 0, so a long frame halts a particle instead of reversing it: drag 4 over
    // 0.5 s would otherwise give -1.
    if (p.drag > 0) p.velocity *= std::max(0.f, 1.f - p.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::after_update() { step(time().delta_time()); }

float ParticleSystem::random_range(float lo, float hi) {
  // An empty or reversed range gives lo without drawing a random number.
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(random_);
}

ParticleSystem& ParticleSystem::current() { return *world().system<ParticleSystem>(); }

}  // namespace engine
