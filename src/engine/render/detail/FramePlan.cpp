/*
 * Works out what each camera draws and reduces it to a hash. build() takes the lighting and the
 * renderers that have a mesh, then for each camera in depth order collect() culls, sorts and
 * batches them into a CameraView. signature() reads live values through the camera and renderer
 * pointers kept in those views, so the plan must be used while these objects still exist and
 * rebuilt when the world changes.
 */
#include "engine/render/detail/FramePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// 64-bit FNV-1a: each byte is xored in before the multiply, so the order of the added values
// counts as well as the values.
class Hasher {
 public:
  void bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  // A pointer stands for the object it points at: its address is hashed.
  template <class T>
  void add(T* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    bytes(&address, sizeof address);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// The first three columns hold the scaled axes, so their lengths are the scales. For scales 1, 2
// and 3 a bounding radius of 0.5 grows to 1.5, which still encloses the mesh.
float max_scale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

std::vector<Camera*> cameras(World& world) {
  auto live = world.live_components<Camera>();
  std::vector<Camera*> out(live.begin(), live.end());
  // Stable, so cameras of equal depth keep the order the world gave them.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Lighting current_lighting(World& world) {
  const RenderSettings& s = RenderSettings::current();
  Lighting l;
  if (Light* light = Light::main(world)) {
    l.light_direction = light->direction();
    l.light_color = light->color * light->intensity;
  } else {
    l.light_direction = euler(s.sun_rotation) * vec::forward;
    l.light_color = s.sun_color * s.sun_intensity;
  }
  l.ambient = s.ambient_color;
  l.fog = s.fog;
  l.fog_color = s.fog_color;
  // With fog off the density is 0, so the shaders' exp(-density * distance) is 1 and leaves
  // colours unfogged without a separate switch.
  l.fog_density = s.fog ? s.fog_density : 0.f;
  l.sky = s.sky;
  return l;
}
}  // namespace

bool FramePlan::sphere_visible(const Mat4& m, const Vec3& c, float r) {
  // Planes of the clip volume (left, right, bottom, top, near, far).
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.f, -1.f}) {
      Vec4 plane;
      // Adds or subtracts a row of the matrix to its fourth row, giving a plane whose inside is
      // positive. For the identity matrix the left plane is x + 1: a centre at x = -1.4 lies 0.4
      // outside, so a radius of 0.5 is kept and one of 0.3 is rejected. Dividing by the normal's
      // length makes this a true distance; a plane without a normal can't be tested and is
      // skipped.
      for (int k = 0; k < 4; ++k) plane[k] = m[k][3] + sign * m[k][axis];
      float len = glm::length(Vec3(plane));
      if (len <= 0) continue;
      if ((glm::dot(Vec3(plane), c) + plane.w) / len < -r) return false;
    }
  }
  return true;
}

void FramePlan::build(World& world) {
  views_.clear();
  lighting_ = current_lighting(world);
  // Filtered once for all cameras; collect() relies on every renderer here having a mesh.
  std::vector<MeshRenderer*> renderers;
  for (MeshRenderer* r : world.live_components<MeshRenderer>())
    if (r->mesh) renderers.push_back(r);
  for (Camera* cam : cameras(world)) {
    CameraView v;
    v.camera = cam;
    v.rect = cam->pixel_rect();
    v.drawn = cam->drawn_rect();
    if (v.drawn.width <= 0 || v.drawn.height <= 0) continue;  // cut away entirely
    v.view = cam->view_matrix();
    v.projection = cam->projection_matrix();
    v.position = cam->object().position();
    collect(v, renderers);
    views_.push_back(std::move(v));
  }
}

void FramePlan::collect(CameraView& v, const std::vector<MeshRenderer*>& renderers) {
  Mat4 view_projection = v.projection * v.view;
  for (MeshRenderer* r : renderers) {
    if (!v.camera->sees_layer(r->object().layer())) continue;
    const Mat4& model = r->object().world_matrix();
    Vec3 centre = Vec3(model * Vec4(r->mesh.bounds_center(), 1.f));
    if (!sphere_visible(view_projection, centre, r->mesh.bounds_radius() * max_scale(model))) continue;
    v.items.push_back({r, model, glm::length(centre - v.position)});
  }
  // Batches of one mesh and texture; inside a batch, nearest first so the
  // depth test spares the most shading.
  std::sort(v.items.begin(), v.items.end(), [](const DrawItem& a, const DrawItem& b) {
    const MeshData* ma = a.renderer->mesh.data();
    const MeshData* mb = b.renderer->mesh.data();
    // Addresses have no meaning as an order; comparing them just brings equal meshes, then equal
    // textures, next to each other.
    if (ma != mb) return ma < mb;
    const TextureData* ta = a.renderer->material.main_texture.data();
    const TextureData* tb = b.renderer->material.main_texture.data();
    if (ta != tb) return ta < tb;
    return a.distance < b.distance;
  });
  for (std::uint32_t i = 0; i < v.items.size(); ++i) {
    const MeshRenderer* r = v.items[i].renderer;
    // Sorting has put matching items side by side, so comparing with the latest batch is enough.
    // Items with meshes A, A, B and one texture give batches {first 0, count 2} and {first 2,
    // count 1}.
    if (!v.batches.empty()) {
      const MeshRenderer* head = v.batches.back().first_renderer;
      if (head->mesh.data() == r->mesh.data() && head->material.main_texture == r->material.main_texture) {
        ++v.batches.back().count;
        continue;
      }
    }
    v.batches.push_back({r, i, 1});
  }
}

std::size_t FramePlan::item_count() const {
  std::size_t n = 0;
  for (auto& v : views_) n += v.items.size();
  return n;
}

// Items are hashed in their sorted order. Batches are left out because collect() derives them from
// the items.
std::uint64_t FramePlan::signature() const {
  Hasher h;
  h.add(screen::width());
  h.add(screen::height());
  const Lighting& l = lighting_;
  h.add(l.light_direction);
  h.add(l.light_color);
  h.add(l.ambient);
  h.add(l.fog);
  h.add(l.fog_color);
  h.add(l.fog_density);
  if (const SkyMaterial* s = l.sky.get()) {
    h.add(s);
    h.add(s->top);
    h.add(s->horizon);
    h.add(s->bottom);
    h.add(s->exponent);
    h.add(s->texture.data());
    h.add(s->rotation);
    h.add(s->sun_color);
    h.add(s->sun_size);
  }
  for (const CameraView& v : views_) {
    h.add(v.camera);
    h.add(v.rect);
    h.add(v.drawn);
    h.add(v.view);
    h.add(v.projection);
    h.add(v.camera->clear_flags);
    h.add(v.camera->background);
    for (const DrawItem& d : v.items) {
      const MeshRenderer& r = *d.renderer;
      h.add(&r);
      h.add(d.model);
      h.add(r.mesh.data());
      h.add(r.material.color);
      h.add(r.material.main_texture.data());
      h.add(r.material.texture_scale);
    }
  }
  return h.value();
}

}  // namespace engine
