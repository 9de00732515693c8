#pragma once
// An object kept across scene changes, once: the first copy survives and any
// later copy (the scene loaded again) removes itself.
#include "engine/scene/ClassBuilder.h"

namespace game {

class infinite_object : public engine::Component {
  FARSHOT_COMPONENT(infinite_object, engine::Component)
 public:
  static inline bool objCreated = false;

  void awake() override;
};

}  // namespace game
