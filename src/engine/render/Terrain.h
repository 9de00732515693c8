#pragma once
// A low-poly heightfield: gentle hills from seeded value noise, rising
// toward the edges, with a flat play area around the origin at height 0.
// Faces are flat and coloured by slope and height from the palette.
//
// Mesh library name: "terrain" or "terrain:seed=7,size=240,height=14,..."
// with the keys below (any subset, any order).
#include <cstdint>
#include <string_view>

#include "engine/geometry/MeshData.h"

namespace engine {

// Colouring of the ground: meadow, sand and dust, or meadow under snowy tops.
enum class TerrainGround { grass = 0, desert = 1, alpine = 2, snow = 3, jungle = 4 };

struct TerrainParams {
  std::uint32_t seed = 1;
  float size = 200.f;                           // edge length of the square, centred on the origin
  float height = 12.f;                          // highest hills
  float roughness = 0.45f;                      // 0..1: how much the finer noise octaves add
  float flat = 30.f;                            // radius of the flat play area
  int cells = 40;                               // grid cells along an edge [Limit: 1..512]
  TerrainGround ground = TerrainGround::grass;  // "ground=0|1|2|3|4"

  // Parses "key=value,key=value"; throws std::invalid_argument naming the
  // key or value that is wrong.
  static TerrainParams parse(std::string_view text);
};

class Terrain {
 public:
  static MeshData build(const TerrainParams& p);
  // Ground height at a point (the smooth surface the faces sample).
  static float height_at(const TerrainParams& p, float x, float z);
};

}  // namespace engine
