#pragma once
// Composite low-poly models: assets/models/<name>.json lists parts, each a
// mesh library shape (another model included) with a size, a place, a
// rotation and a colour, merged into one mesh named "model:<name>".
//
//   {"parts": [{"primitive": "box", "size": [4, 3, 4], "position": [0, 1.5, 0],
//               "rotation": [0, 15, 0], "color": "plaster"}]}
#include <string>

#include "engine/base/DataNode.h"
#include "engine/geometry/MeshData.h"

namespace engine {

class ModelFile {
 public:
  // Throws DataError naming the file and the place of a fault.
  static MeshData load(const std::string& name);
  static MeshData decode(const DataNode& root);
};

}  // namespace engine
