#pragma once
// What one frame draws, worked out on the CPU without touching OpenGL: the
// enabled cameras in depth order, for each the renderers it can see (layer
// in its culling mask, bounding sphere inside its view) sorted into batches
// of one mesh and one texture, and the lighting. Its signature changes
// whenever the picture could, so an unchanged frame can be skipped.
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyMaterial.h"

namespace engine {

class World;

struct DrawItem {
  const MeshRenderer* renderer;
  Mat4 model;
  float distance;  // from the camera, for front-to-back order
};

// Items [first, first + count) of a view share a mesh and a texture.
struct Batch {
  const MeshRenderer* first_renderer;
  std::uint32_t first, count;
};

struct CameraView {
  const Camera* camera;
  PixelRect rect;   // the viewport
  PixelRect drawn;  // the viewport cut to the camera's scissor
  Mat4 view, projection;
  Vec3 position;
  std::vector<DrawItem> items;
  std::vector<Batch> batches;
};

struct Lighting {
  Vec3 light_direction;  // the way the light travels
  Color light_color;     // colour times intensity
  Color ambient;
  bool fog;
  Color fog_color;
  float fog_density;
  Sky sky;
};

class FramePlan {
 public:
  void build(World& world);
  const std::vector<CameraView>& views() const { return views_; }
  const Lighting& lighting() const { return lighting_; }
  std::size_t item_count() const;
  std::uint64_t signature() const;

  // Whether a sphere (world centre and radius) lies at least partly inside
  // the view volume of a view-projection matrix.
  static bool sphere_visible(const Mat4& view_projection, const Vec3& center, float radius);

 private:
  void collect(CameraView& v, const std::vector<MeshRenderer*>& renderers);
  std::vector<CameraView> views_;
  Lighting lighting_{};
};

}  // namespace engine
