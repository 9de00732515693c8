#pragma once
// Where a rocket lands: an explosion, and damage to the soldiers around it
// (a kill close by, a wound further out).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

class rocket_damage_controller : public engine::Component {
  FARSHOT_COMPONENT(rocket_damage_controller, engine::Component)
 public:
  engine::Template explosion;
  float min_explode_distance = 0;
  float damage_is = 0;
  float max_explode_distance = 15;

  void rocket_hit(engine::Object* where);
  engine::Routine check_and_strike();
};

}  // namespace game
