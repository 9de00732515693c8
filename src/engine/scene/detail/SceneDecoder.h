#pragma once
// Builds stored objects from scene and template files (format in
// docs/data-formats.md). Any fault of the data throws a DataError naming the
// file, the place and what was expected.
#include <cstddef>
#include <memory>

#include "engine/base/DataNode.h"
#include "engine/scene/detail/PrototypeSet.h"

namespace engine {

class SceneDecoder {
 public:
  // Bounds of the objects of one file, the copies of its templates included:
  // object trees are walked recursively, and each object costs memory. The
  // shipped files use 8 levels and a few hundred objects.
  static constexpr int kMaxObjectDepth = 100;
  static constexpr std::size_t kMaxObjects = 20000;

  // {"objects": [...], "settings": {...}}
  static std::unique_ptr<PrototypeSet> decode_scene(const std::shared_ptr<DataDocument>& doc);
  // One object tree: {"name": ..., "components": [...], "children": [...]}
  static std::unique_ptr<PrototypeSet> decode_template(const std::shared_ptr<DataDocument>& doc);
};

}  // namespace engine
