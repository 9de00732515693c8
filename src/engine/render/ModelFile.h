#pragma once
// Composite low-poly models: assets/models/<name>.json lists parts, each a
// mesh library shape (another model included) with a size, a place, a
// rotation and a colour, merged into one mesh named "model:<name>".
//
//   {"parts": [{"primitive": "box", "size": [4, 3, 4], "position": [0, 1.5, 0],
//               "rotation": [0, 15, 0], "color": "plaster"}],
//    "ground_shade": 0.35, "ground_shade_height": 1.2}
//
// `ground_shade` darkens a standing model toward its foot (y = 0) by that
// share, fading out by `ground_shade_height` metres: the light the ground
// takes away there, baked into the faces' colours at no cost per frame.
#include <string>

#include "engine/base/DataNode.h"
#include "engine/geometry/MeshData.h"

namespace engine {

class ModelFile {
 public:
  // Throws DataError naming the file and the place of a fault.
  static MeshData load(const std::string& name);
  static MeshData decode(const DataNode& root);
  // Colours times 1 - strength * (1 - y / height)^2 below `height`.
  static void shade_ground(MeshData& mesh, float strength, float height);
};

}  // namespace engine
