#pragma once
// An enemy humvee: from its start point it drives on the navigation mesh to
// the destination of the same index (a random one when the level has fewer),
// stops 5 to 14 units short of it and opens fire with its mounted gun.
// An impact's "explode" destroys it, once: humvee_destroyed + 1, the wreck
// left in its place, the humvee removed. It does not answer "damage_is".
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class class_of_trans;

class humvee_controller : public engine::Component {
  FARSHOT_COMPONENT(humvee_controller, engine::Component)
 public:
  int my_pos_id = -1;
  engine::Ref<class_of_trans> start_pos_script;
  engine::Ref<class_of_trans> end_pos_script;
  int max_start_pos = 0;
  int max_end_pos = 0;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Vec3 target_point{0.f};
  float stopping_distance = 0;
  bool is_moving = false;
  int counter = 0;
  bool is_destroyed = false;
  engine::Ref<engine::Object> weapon;
  engine::Template destroyed_car;

  void start() override;
  void update() override;

  void set_spawn_id(int id) { my_pos_id = id; }
  void explode();

 private:
  int destination_index() const;
  void arrive();
};

}  // namespace game
