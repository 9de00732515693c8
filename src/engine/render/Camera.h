#pragma once
// A view into the scene. Cameras draw in order of `depth` (lowest first),
// each into its viewport, clearing as `clear_flags` says, and only objects
// whose layer bit is in `culling_mask`. The held weapon is a second camera
// of higher depth that clears depth only and sees the weapon's layer.
//
// Screen positions are pixels with the origin at the bottom-left of the
// screen. The main camera is the enabled camera on an active object tagged
// "MainCamera".
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace engine {

enum class CameraClear { skybox, solid_color, depth_only, nothing };
template <>
struct EnumNames<CameraClear> {
  static constexpr const char* names[] = {"skybox", "solid_color", "depth_only", "nothing"};
};

// Part of the screen, each value a fraction of the screen size.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewportRect&) const = default;
};
template <>
struct FieldCodec<ViewportRect> : NoRemap<ViewportRect> {
  static const char* type_name() { return "viewport"; }
  static void decode(const DataNode& n, ViewportRect& v, DecodeContext&) {
    detail::decode_floats(n, &v.x, 4, 4, "a viewport [x, y, width, height] in fractions of the screen");
  }
};

struct PixelRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
  FARSHOT_COMPONENT(Camera, Component)
 public:
  // Vertical, in degrees. Drawing and rays clamp it to [kMinFieldOfView,
  // kMaxFieldOfView]; the field keeps what was set.
  float field_of_view = 60.f;
  float near_clip = 0.3f;
  float far_clip = 1000.f;
  float depth = 0;
  int culling_mask = -1;  // bit n: layer n is drawn; -1 draws every layer
  CameraClear clear_flags = CameraClear::skybox;
  Color background{0.19f, 0.3f, 0.47f, 1.f};
  ViewportRect viewport;
  // The part of the screen this camera may draw on (fractions of the screen);
  // the picture keeps the viewport's projection and is cut to it. What lies
  // outside is left to the cameras before it, or black. A scope's mask sets
  // it to the lens, so the frame spends nothing on the hidden picture.
  ViewportRect scissor;
  // A soft light from the eye (share of the ambient colour) on the faces
  // turned to it: shows the shape of what the sun lights from behind, such
  // as a held gun. 0: none.
  float fill_light = 0;

  static constexpr float kMinFieldOfView = 1.f;
  static constexpr float kMaxFieldOfView = 179.f;

  static Camera* main();
  // Enabled cameras of active objects, lowest depth first.
  static std::vector<Camera*> all_enabled();

  bool sees_layer(int layer) const { return (culling_mask >> (layer & 31)) & 1; }
  float effective_field_of_view() const;
  PixelRect pixel_rect() const;  // on the current screen
  // Where the camera draws: its viewport cut to its scissor, in pixels.
  PixelRect drawn_rect() const;
  float aspect() const;
  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;

  // The ray from the near plane through a pixel of the screen.
  Ray screen_point_to_ray(Vec2 pixel) const;
  // Pixel x and y of a world point, and its distance along the camera's
  // forward in z (negative behind the camera).
  Vec3 world_to_screen_point(const Vec3& world) const;
};

}  // namespace engine
