#pragma once
// The tunables of one navigation mesh build, in world units. A scene sets
// them in its "navigation" settings section; the defaults suit soldiers.
namespace engine {

class DataNode;

struct NavBuildSettings {
  float cell_size = 0.3f;     // horizontal voxel size
  float cell_height = 0.1f;   // vertical voxel size: the mesh lies within half of it of the ground
  float agent_radius = 0.5f;  // the mesh keeps this far from walls and obstacles
  float agent_height = 2.f;   // headroom an agent needs
  float max_climb = 0.4f;     // ledges up to this height are stepped over
  float max_slope = 45.f;     // steepest walkable ground, degrees

  // Reads a "navigation" section; missing keys keep their defaults.
  static NavBuildSettings decode(const DataNode& section);
};

}  // namespace engine
