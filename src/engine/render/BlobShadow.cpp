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
  Vec3 at = o.position();
  float ground = at.y;
  if (on == ShadowLevel::root) {
    const Object* top = &o;
    while (top->parent()) top = top->parent();
    ground = top->position().y;
  }
  if (on == ShadowLevel::world) ground = ground_height;
  const float above = std::max(0.f, at.y - ground);
  Vec3 across = flat(o.right()), along = flat(o.forward());
  if (glm::length(across) == 0 || glm::length(along) == 0) across = {1, 0, 0}, along = {0, 0, 1};  // lying flat
  Vec3 center = at + across * offset.x + along * offset.y;
  // Away from the sun: the shadow of the thing's middle, kept near its foot
  // so that a low sun does not throw it far off.
  if (light.y < -0.05f) {
    const Vec3 sideways(light.x, 0, light.z);
    const float reach = std::min((height * 0.5f + above) / -light.y, height * 1.5f + above);
    center += sideways * reach * 0.5f;
  }
  center.y = ground + kLift;
  const float fade = fade_height > 0 ? std::clamp(1.f - above / fade_height, 0.f, 1.f) : 1.f;
  const float grow = 1.f + 0.5f * (1.f - fade);
  return {center, across * (0.5f * size.x * grow), along * (0.5f * size.y * grow),
          std::clamp(strength, 0.f, 1.f) * fade};
}

}  // namespace engine
