#pragma once
// Clips by name from assets/animations/ ("walk" is animations/walk.json,
// "gun/Shoot" is animations/gun/Shoot.json). A component field of type
// ClipAsset is written in data files as the clip's name.
#include <string>

#include "engine/anim/AnimationClip.h"
// FieldCodec.h needs the complete Object for its reference types.
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine {

class ClipLibrary {
 public:
  // Loads on first use; throws DataError for a missing or faulty file.
  static ClipAsset get(const std::string& name);
  static bool exists(const std::string& name);
  static void clear();
};

namespace detail {
// A clip named by a data value; a missing clip is an error at that place.
ClipAsset decode_clip(const DataNode& n);
}  // namespace detail

template <>
struct FieldCodec<ClipAsset> : NoRemap<ClipAsset> {
  static const char* type_name() { return "clip"; }
  static void decode(const DataNode& n, ClipAsset& v, DecodeContext&) {
    v = n.is_null() ? nullptr : detail::decode_clip(n);
  }
};

}  // namespace engine
