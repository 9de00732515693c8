#pragma once
// Animation controllers by name from assets/animators/. A component field of
// type ControllerAsset is written in data files as the controller's name.
#include <string>

#include "engine/anim/AnimatorController.h"
// FieldCodec.h needs the complete Object for its reference types.
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine {

class ControllerLibrary {
 public:
  // Loads on first use; throws DataError for a missing or faulty file.
  static ControllerAsset get(const std::string& name);
  static bool exists(const std::string& name);
  static void clear();
};

namespace detail {
ControllerAsset decode_controller(const DataNode& n);
}  // namespace detail

template <>
struct FieldCodec<ControllerAsset> : NoRemap<ControllerAsset> {
  static const char* type_name() { return "controller"; }
  static void decode(const DataNode& n, ControllerAsset& v, DecodeContext&) {
    v = n.is_null() ? nullptr : detail::decode_controller(n);
  }
};

}  // namespace engine
