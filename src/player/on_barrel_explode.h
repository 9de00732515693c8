#pragma once
// An explosive barrel, or a building that a rocket or enough bullets bring
// down: it bursts into its debris templates and hurts and alarms the
// soldiers around it.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

class on_barrel_explode : public engine::Component {
  FARSHOT_COMPONENT(on_barrel_explode, engine::Component)
 public:
  std::vector<engine::Template> destroy_prefab{engine::Template(), engine::Template()};
  float max_explode_distance = 6;
  float min_explode_distance = 6;
  bool is_building = false;
  int health = 1500;

  void explode_barrel();
  void explode_barrel_rocket();
  engine::Routine check_and_strike();

 private:
  void burst();
  engine::Routine strike_after_a_frame(int blasts);
  void strike();
};

}  // namespace game
