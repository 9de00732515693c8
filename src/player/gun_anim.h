#pragma once
// Holds the name of a weapon's running clip; no behaviour of its own.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace game {

class gun_anim : public engine::Component {
  FARSHOT_COMPONENT(gun_anim, engine::Component)
 public:
  std::string run_anim = "Run";
};

}  // namespace game
