#pragma once
// An enemy helicopter: it hovers where it was put, carries soldiers, and counts
// toward the mission's win once destroyed. 999 health means the 1000th point
// of damage brings it down; later damage is ignored.
//
// Destruction, once: heli_destroyed + 1, the same damage to every carried
// soldier still there, the destructible model shatters (hiding the helicopter
// and everything on it), the announcer's blast, the tag goes to "Untagged" so
// that no "Enemy" search finds it, and a parent rig is removed.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace game {

class heli_controller : public engine::Component {
  FARSHOT_COMPONENT(heli_controller, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> enemy_in_tower;
  int total_health = 999;
  bool is_destroyed = false;
  int my_pos_id = -1;
  // The blast left where it came down; optional.
  engine::Template explosion;

  void damage_is(int d);
  void my_spawn_id(int id) { my_pos_id = id; }
  // Impacts send it to every vehicle they touch; a helicopter takes its damage through damage_is.
  void explode() {}
  // A rocket on the rocket layer hit it (heli_destroy_trigger): it comes down,
  // counted like any destroyed helicopter, with its carried soldiers.
  void explode_barrel_rocket();

 protected:
  // Runs first in a destruction, before anything is counted.
  virtual void before_destruction() {}

 private:
  void destroy_helicopter(int d);
  void shatter(int d);
};

}  // namespace game
