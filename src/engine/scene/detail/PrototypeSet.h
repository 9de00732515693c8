#pragma once
// Objects decoded from one data file, kept out of the scene: the stored
// objects of a template or of a scene, copied into the scene on demand.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DataNode.h"

namespace engine {

class Object;

struct PrototypeSet {
  std::string name;
  std::vector<std::unique_ptr<Object>> objects;  // owns every stored object
  std::vector<Object*> roots;
  std::optional<DataNode> settings;  // scenes only; a copy apart from the file's document
  ~PrototypeSet();
};

}  // namespace engine
