#pragma once
// Navigation mesh tiles made ahead of time. A tile is stored under a key
// made from everything the builder reads (the gathered triangles and the
// build settings), so a stored tile is the very tile the builder would make
// now; any change to a level's ground or obstacles or to the settings gives
// another key, and the mesh is built at run time as before.
//
// The build bakes the mission's levels into build/navmeshes/ (found beside
// the executable's folder, installed beside the game's data, or in
// $FARSHOT_NAVMESHES); a game without the
// folder builds every mesh itself.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/nav/detail/NavMeshBuilder.h"

namespace engine {

class NavGeometry;
struct NavBuildSettings;

class NavMeshCache {
 public:
  static std::uint64_t key(const NavGeometry& geometry, const NavBuildSettings& settings);
  static std::filesystem::path folder();
  static void set_folder(std::filesystem::path folder);
  // Tiles are written only when asked (the baking tool does).
  static void set_writing(bool writing);
  static bool writing();

  // The stored tile and its polygon count, or an empty tile.
  static NavMeshBuilder::Result load(std::uint64_t key);
  // False, with a log line, when the file cannot be written.
  static bool store(std::uint64_t key, const NavTileData& tile, int polygons);
  static std::filesystem::path file_for(std::uint64_t key);
};

}  // namespace engine
