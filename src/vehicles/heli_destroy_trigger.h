#pragma once
// A helicopter part that a rocket (physics layer 15) blows up on contact:
// the object's own barrel explosion (on_barrel_explode) and the announcer's blast.
#include "engine/scene/ClassBuilder.h"

namespace game {

class heli_destroy_trigger : public engine::Component {
  FARSHOT_COMPONENT(heli_destroy_trigger, engine::Component)
 public:
  static constexpr int kRocketLayer = 15;

  void on_collision_enter(const engine::Contact& contact) override;
};

}  // namespace game
