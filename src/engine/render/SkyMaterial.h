#pragma once
// What the camera sees where nothing is drawn: a three-colour gradient (top,
// horizon, bottom) or a panorama texture (equirectangular, the middle row on
// the horizon), turned about the vertical axis by `rotation` degrees, with an
// optional sun disc toward the scene's light. Skies are data in
// assets/skies/<name>.json or written inline where a sky is expected.
//
// A sky is shared like any asset: every holder of the same name sees the
// same object, so turning the scene's sky turns it everywhere.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"  // FieldCodec.h needs the complete Object

namespace engine {

class SkyMaterial {
 public:
  std::string name;
  Color top{0.25f, 0.47f, 0.76f, 1.f};
  Color horizon{0.79f, 0.86f, 0.9f, 1.f};
  Color bottom{0.6f, 0.64f, 0.6f, 1.f};
  // Shapes the gradient above the horizon: below 1 the top colour reaches
  // further down.
  float exponent = 0.6f;
  Texture texture;     // replaces the gradient when set
  float rotation = 0;  // degrees about +Y
  Color sun_color{1.f, 0.95f, 0.84f, 1.f};
  float sun_size = 0.03f;  // angular radius in radians; 0 hides the sun

  // Reads the keys of a sky object (see docs/data-formats.md, Skies).
  void decode(const DataNode& n);
  // A named property, as materials are addressed from game code: "_Rotation"
  // (and "rotation", "exponent", "sun_size"). False for an unknown name.
  bool set_float(const std::string& property, float value);
  float get_float(const std::string& property) const;
};

using Sky = std::shared_ptr<SkyMaterial>;

// The shared sky of assets/skies/<name>.json; throws DataError.
Sky load_sky(const std::string& name);
void clear_sky_cache();

// A sky field: a name from assets/skies/, an inline sky object, or null.
template <>
struct FieldCodec<Sky> : NoRemap<Sky> {
  static const char* type_name() { return "sky"; }
  static void decode(const DataNode& n, Sky& v, DecodeContext&);
};

// Either form, without a decoding context (scene settings).
Sky decode_sky(const DataNode& n);

}  // namespace engine
