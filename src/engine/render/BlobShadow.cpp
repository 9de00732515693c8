/*
 * Works out where a soft ground patch lies, how far it reaches and how dark it is, from the
 * object's pose and the light direction. The ground height is chosen first, then the flattened
 * axes and scaled size, then the stretch away from the light, and last the fade with height.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(BlobShadow) {
  c.field<&Self::size>("size");
  c.field<&Self::offset>("offset");
  c.field<&Self::box>("box");
  c.field<&Self::strength>("strength");
  c.field<&Self::height>("height");
  c.field<&Self::on>("on");
  c.field<&Self::ground_height>("ground_height");
  c.field<&Self::fade_height>("fade_height");
}

namespace {
constexpr float kLift = 0.04f;  // above the ground, against flicker

Vec3 flat(const Vec3& v) {
  Vec3 f(v.x, 0, v.z);
  float len = glm::length(f);
  return len > 1e-5f ? f / len : Vec3(0.f);
}
}  // namespace

BlobShadow::Patch BlobShadow::patch(const Vec3& light) const {
  const Object& o = object();
  const Vec3 at = o.position();
  float ground = at.y;
  if (on == ShadowLevel::root) {
    const Object* top = &o;
    while (top->parent()) top = top->parent();
    ground = top->position().y;
  }
  if (on == ShadowLevel::world) ground = ground_height;
  const float above = std::max(0.f, at.y - ground);
  Vec3 across = flat(o.right()), along = flat(o.forward());
  // An axis pointing straight up or down flattens to zero and would collapse the patch to a line,
  // so both fall back to the world axes.
  if (glm::length(across) == 0 || glm::length(along) == 0) across = {1, 0, 0}, along = {0, 0, 1};  // lying flat
  const Vec3 scale = o.lossy_scale();
  float half_across = 0.5f * size.x * std::fabs(scale.x), half_along = 0.5f * size.y * std::fabs(scale.z);
  Vec3 center = at + across * (offset.x * scale.x) + along * (offset.y * scale.z);
  // The sun throws the foot's shadow `above` metres and the thing's own
  // shadow (most of its height: tops taper) along the ground away from it;
  // the patch covers that sweep.
  if (light.y < -0.05f) {
    // Horizontal travel per metre of drop: light (0.6, -0.8, 0) gives 0.75. The test above keeps
    // the divisor away from zero.
    const Vec3 per_metre = Vec3(light.x, 0, light.z) / -light.y;
    const float reach = std::min(glm::length(per_metre), 2.5f);
    const Vec3 way = glm::length(per_metre) > 1e-5f ? glm::normalize(per_metre) * reach : Vec3(0.f);
    const Vec3 sweep = way * (0.8f * height);
    // Moving the centre by half the sweep and widening by the other half keeps the near edge in
    // place while the far edge moves the whole sweep.
    center += way * above + sweep * 0.5f;
    half_across += 0.5f * std::fabs(glm::dot(sweep, across));
    half_along += 0.5f * std::fabs(glm::dot(sweep, along));
  }
  center.y = ground + kLift;
  const float fade = fade_height > 0 ? std::clamp(1.f - above / fade_height, 0.f, 1.f) : 1.f;
  // A fading patch also spreads: 15 m up with a fade_height of 30 gives fade 0.5 and grow 1.25.
  const float grow = 1.f + 0.5f * (1.f - fade);
  return {center, across * (half_across * grow), along * (half_along * grow), std::clamp(strength, 0.f, 1.f) * fade};
}

}  // namespace engine
