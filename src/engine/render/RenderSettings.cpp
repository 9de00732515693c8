/*
 * Turns the "render" section of a scene file into the one shared RenderSettings object. A handler
 * registered during static initialisation resets that object and then, if the scene has the
 * section, applies it on top. RenderSettings::apply() sends each key to a decoder and reports
 * unknown keys at the offending node. Keys that are absent leave their fields alone, so the reset
 * has to come first.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Palette.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
void apply_fog(RenderSettings& s, const DataNode& n) {
  if (n.is_bool()) {
    s.fog = n.as_bool();
    return;
  }
  if (!n.is_object()) n.expect("fog: true, false or {\"enabled\", \"color\", \"density\"}");
  // An object turns fog on even without "enabled", so {"density": 0.02} is enough. This is set
  // before the loop so that "enabled": false wins wherever it stands among the keys.
  s.fog = true;
  for (const std::string& k : n.keys()) {
    DataNode v = n[k];
    if (k == "enabled") {
      s.fog = v.as_bool();
    } else if (k == "color") {
      s.fog_color = palette::decode(v);
    } else if (k == "density") {
      s.fog_density = v.as_float();
      if (s.fog_density < 0) v.fail("expected a fog density of 0 or more");
    } else {
      v.fail("unknown key \"" + k + "\" (fog has: enabled, color, density)");
    }
  }
}

void apply_sun(RenderSettings& s, const DataNode& n) {
  if (!n.is_object()) n.expect("a sun object {\"rotation\", \"color\", \"intensity\"}");
  for (const std::string& k : n.keys()) {
    DataNode v = n[k];
    if (k == "rotation") {
      // Writes three floats starting at x, which relies on x, y and z lying next to each other in
      // Vec3.
      detail::decode_floats(v, &s.sun_rotation.x, 3, 3, "Euler angles: a list of 3 numbers");
    } else if (k == "color") {
      s.sun_color = palette::decode(v);
    } else if (k == "intensity") {
      s.sun_intensity = v.as_float();
    } else {
      v.fail("unknown key \"" + k + "\" (the sun has: rotation, color, intensity)");
    }
  }
}

[[maybe_unused]] const bool registered = [] {
  SceneManager::register_settings("render", [](const DataNode* section) {
    RenderSettings& s = RenderSettings::current();
    // Without the reset, values from the previous scene would survive wherever the new section
    // leaves a key out.
    s.reset();
    if (section) s.apply(*section);
  });
  return true;
}();
}  // namespace

RenderSettings::RenderSettings() : sky(default_sky()) {}

RenderSettings& RenderSettings::current() {
  static RenderSettings s;
  return s;
}

void RenderSettings::reset() { *this = RenderSettings(); }

void RenderSettings::apply(const DataNode& n) {
  if (!n.is_object()) n.expect("a render settings object");
  for (const std::string& k : n.keys()) {
    DataNode v = n[k];
    if (k == "ambient") {
      ambient_color = palette::decode(v);
    } else if (k == "fog") {
      apply_fog(*this, v);
    } else if (k == "sky") {
      sky = decode_sky(v);
    } else if (k == "sun") {
      apply_sun(*this, v);
    } else {
      v.fail("unknown key \"" + k + "\" (render settings have: ambient, fog, sky, sun)");
    }
  }
}

Sky RenderSettings::default_sky() {
  // Built on the first call. Later calls hand out the same object, so a reset creates no new sky.
  static Sky sky = [] {
    auto s = std::make_shared<SkyMaterial>();
    s->name = "(default)";
    return s;
  }();
  return sky;
}

}  // namespace engine
