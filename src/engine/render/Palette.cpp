/*
 * Turns colour names and 0xrrggbb constants into Color values. Data enters through decode: a
 * string without a leading # is looked up by name in the table, and anything else goes to the
 * general colour decoder.
 */
#include "engine/render/Palette.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine::palette {
namespace {
// Shifts the wanted byte to the bottom, masks it and scales 0..255 to 0..1: for 0x8fb35a, shift 16
// gives 0x8f = 143, or about 0.561.
constexpr float channel(unsigned rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.f; }
// Red is the highest of the three bytes. Alpha is fixed at 1, so table colours are opaque.
constexpr Color hex(unsigned rgb) { return {channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), 1.f}; }
}  // namespace

const std::vector<std::pair<std::string_view, Color>>& entries() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The names are views of string literals, which live as long.
  static const std::vector<std::pair<std::string_view, Color>> table = {
      // Ground.
      {"grass_light", hex(0x8fb35a)},
      {"grass", hex(0x6f9a45)},
      {"grass_dark", hex(0x527a36)},
      {"dry_grass", hex(0xb5b06a)},
      {"dirt", hex(0xa88a5e)},
      {"sand", hex(0xd6c28e)},
      {"rock", hex(0x8c877c)},
      {"rock_dark", hex(0x6b675f)},
      {"snow", hex(0xeef2f4)},
      {"water", hex(0x4f7d96)},
      // Plants.
      {"leaf", hex(0x4e8a3c)},
      {"leaf_dark", hex(0x3a6b32)},
      {"pine", hex(0x2f5e3a)},
      {"bark", hex(0x6b4a33)},
      // Buildings and cover.
      {"plaster", hex(0xd8ccb4)},
      {"plaster_shade", hex(0xb9aa90)},
      {"concrete", hex(0xa7a39a)},
      {"concrete_dark", hex(0x807c74)},
      {"brick", hex(0xa35b43)},
      {"roof", hex(0x9c4a35)},
      {"roof_slate", hex(0x5d6670)},
      {"wood", hex(0xa67a48)},
      {"wood_dark", hex(0x7a5533)},
      {"window", hex(0x3c4650)},
      {"door", hex(0x5b4330)},
      {"sandbag", hex(0xb8a67c)},
      {"metal", hex(0x7d8487)},
      {"metal_dark", hex(0x4a4f52)},
      {"barrel_red", hex(0xa63a2c)},
      // Soldiers and vehicles.
      {"olive", hex(0x5f6b3a)},
      {"olive_dark", hex(0x454e2b)},
      {"khaki", hex(0xa99c6b)},
      {"vest", hex(0x4d5233)},
      {"skin", hex(0xd2a27a)},
      {"skin_dark", hex(0x9a6b4c)},
      {"boot", hex(0x2f2a24)},
      {"gun_metal", hex(0x33373a)},
      {"gun_wood", hex(0x6e4a2c)},
      {"gun_wood_light", hex(0x9a6a3e)},
      {"gun_steel", hex(0x626a70)},
      {"gun_black", hex(0x25282a)},
      {"polymer_tan", hex(0xa8905f)},
      {"scope_glass", hex(0x5fa8d8)},
      {"brass", hex(0xc9a040)},
      {"enemy_uniform", hex(0x4b4f58)},
      {"enemy_vest", hex(0x2f3136)},
      {"enemy_beret", hex(0xa8302a)},
      // Sky and light.
      {"sky_top", hex(0x3f78c2)},
      {"sky_horizon", hex(0xc9dbe6)},
      {"sky_ground", hex(0x9aa39a)},
      {"dusk_top", hex(0x2e3f73)},
      {"dusk_horizon", hex(0xe8a870)},
      {"overcast", hex(0xa9b1b8)},
      {"sun", hex(0xfff1d6)},
      {"ambient_day", hex(0x8e9cab)},
      {"white", hex(0xffffff)},
      {"black", hex(0x000000)},
  };
  return table;
}

// Compares in table order, exactly and with case, so the first entry wins should a name appear
// twice.
std::optional<Color> find(std::string_view name) {
  for (auto& [n, c] : entries())
    if (n == name) return c;
  return std::nullopt;
}

Color decode(const DataNode& n) {
  // Strings starting with # are kept out of the name lookup, which would report them as unknown
  // colours.
  if (n.is_string() && !n.as_string().starts_with("#")) {
    if (auto c = find(n.as_string())) return *c;
    n.fail("unknown palette colour \"" + n.as_string() + "\" (see docs/data-formats.md, Palette)");
  }
  return detail::decode_color(n);
}

}  // namespace engine::palette
