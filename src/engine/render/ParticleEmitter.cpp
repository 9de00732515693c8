/*
 * Spawns particles in two ways that meet in emit: a burst when the component is enabled and a
 * timed stream from update. Each particle's values are drawn from the shared ParticleSystem's
 * random generator and handed over as a copy, after which the emitter has no hold on it.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(ParticleEmitter) {
  c.field<&Self::burst>("burst");
  c.field<&Self::rate>("rate");
  c.field<&Self::duration>("duration");
  c.field<&Self::lifetime>("lifetime");
  c.field<&Self::speed>("speed");
  c.field<&Self::direction>("direction");
  c.field<&Self::spread>("spread", "degrees, 0..180 (clamped)");
  c.field<&Self::radius>("radius");
  c.field<&Self::gravity>("gravity");
  c.field<&Self::drag>("drag");
  c.field<&Self::size>("size");
  c.field<&Self::size_jitter>("size_jitter");
  c.field<&Self::color>("color");
  c.field<&Self::end_color>("end_color");
  c.field<&Self::blend>("blend");
  c.field<&Self::stretch>("stretch");
  c.field<&Self::lit>("lit");
  c.handler<&Self::emit>("emit");
}

namespace {
// A unit direction within `spread` degrees of `axis`, spread evenly over
// the cap of the sphere.
Vec3 in_cone(ParticleSystem& s, const Vec3& axis, float spread) {
  const float cos_max = std::cos(std::clamp(spread, 0.f, 180.f) * kDeg2Rad);
  // Equal steps in z cover equal areas of a sphere, so a uniform z gives an even spread: 90
  // degrees draws from 0..1, a half sphere, and 180 from -1..1, the whole.
  const float z = s.random_range(cos_max, 1.f);
  const float turn = s.random_range(0.f, 2.f * kPi);
  const float r = std::sqrt(std::max(0.f, 1.f - z * z));
  const Vec3 local(r * std::cos(turn), r * std::sin(turn), z);
  const Vec3 w = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(0, 1, 0);
  // The helper must not be nearly parallel to w, or the cross product would shrink towards zero
  // and could not be normalised.
  const Vec3 helper = std::fabs(w.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 u = glm::normalize(glm::cross(helper, w)), v = glm::cross(w, u);
  return u * local.x + v * local.y + w * local.z;
}
}  // namespace

void ParticleEmitter::emit(int count) {
  if (count <= 0 || !object().active_in_hierarchy()) return;
  ParticleSystem& s = ParticleSystem::current();
  const Vec3 origin = object().position();
  const Vec3 axis = object().transform_direction(direction);
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vec3 offset(s.random_range(-1, 1), s.random_range(-1, 1), s.random_range(-1, 1));
    // Points in the cube's corners are pulled back onto the unit sphere, so no offset exceeds the
    // radius.
    if (glm::length(offset) > 1) offset = glm::normalize(offset);
    p.position = origin + offset * radius;
    p.velocity = in_cone(s, axis, spread) * s.random_range(speed.x, speed.y);
    p.life = s.random_range(lifetime.x, lifetime.y);
    const float scale = 1.f + s.random_range(-size_jitter, size_jitter);
    p.start_size = size.x * scale;
    p.end_size = size.y * scale;
    p.start_color = color;
    p.end_color = end_color;
    p.gravity = gravity;
    p.drag = drag;
    p.stretch = stretch;
    p.blend = blend;
    p.lit = lit;
    p.layer = object().layer();
    s.add(p);
  }
}

void ParticleEmitter::on_enable() {
  elapsed_ = 0;
  owed_ = 0;
  emit(burst);
}

void ParticleEmitter::update() {
  if (rate <= 0 || (duration > 0 && elapsed_ >= duration)) return;
  const float dt = time().delta_time();
  elapsed_ += dt;
  owed_ += rate * dt;
  // Whole particles are sent and the fraction waits: at rate 10 and dt 0.25 the first frame owes
  // 2.5, sends 2 and keeps 0.5, and the next sends 3.
  const int whole = static_cast<int>(owed_);
  owed_ -= static_cast<float>(whole);
  emit(whole);
}

}  // namespace engine
