#pragma once
// The ragdoll soldier's health and death. The player's gun writes the ray and
// the body parts of the shot that hit it, so that the ragdoll falls the way
// the bullet pushed it.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class enemy_damage : public engine::Component {
  FARSHOT_COMPONENT(enemy_damage, engine::Component)
 public:
  int health_value = 100;
  bool is_dead = false;
  engine::Ray ray;         // aim ray of the last player shot on a body part
  std::vector<int> parts;  // body-part indices that shot hit
};

}  // namespace game
