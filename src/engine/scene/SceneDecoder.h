#pragma once
// Builds stored objects from scene and template files (format in
// docs/data-formats.md). Any fault of the data throws a DataError naming the
// file, the place and what was expected.
#include <memory>

#include "engine/base/DataNode.h"
#include "engine/scene/PrototypeSet.h"

namespace engine {

class SceneDecoder {
 public:
  // {"objects": [...], "settings": {...}}
  static std::unique_ptr<PrototypeSet> decode_scene(const std::shared_ptr<DataDocument>& doc);
  // One object tree: {"name": ..., "components": [...], "children": [...]}
  static std::unique_ptr<PrototypeSet> decode_template(const std::shared_ptr<DataDocument>& doc);
};

}  // namespace engine
