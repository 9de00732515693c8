#pragma once
// What the soldiers' movement and attacking behaviours share: the animation
// controller they steer, the states they follow on its base layer, their
// spawn id and how they walk and turn.
//
// Following a state: follow(s) waits until the base layer is in s
// (wait_for_anim_start), then until it has left it (waiting_end_state).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

// The controller parameters the behaviours write.
namespace soldier_anim {
inline const engine::Name mover_speed{"mover_speed"};
inline const engine::Name rand_idle{"rand_idle"};
inline const engine::Name being_hit{"being_hit"};
inline const engine::Name being_react{"being_react"};
inline const engine::Name rand_reaction{"rand_reaction"};
inline const engine::Name running{"running"};
inline const engine::Name hide{"hide"};
inline const engine::Name attack{"attack"};
inline const engine::Name shoot{"shoot"};
inline const engine::Name rand_running{"rand_running"};
inline const engine::Name one_farme{"one_farme"};
}  // namespace soldier_anim

class enemy_behaviour : public engine::Component {
  FARSHOT_COMPONENT(enemy_behaviour, engine::Component)
 public:
  float speed = 0;
  engine::Ref<engine::Animator> anim_controller;  // found below the soldier when the scene leaves it empty
  std::vector<std::string> states;
  std::string current_state_name;
  bool waiting_end_state = false;
  bool wait_for_anim_start = false;
  int my_spawn_id_is = -1;

  void my_spawn_id(int id) { my_spawn_id_is = id; }

  engine::Animator* animator();
  void set_bool(engine::Name p, bool v);
  void set_float(engine::Name p, float v);
  float get_float(engine::Name p);
  bool get_bool(engine::Name p);

 protected:
  enemy_behaviour() = default;

  void follow(const std::string& state);
  // The base layer's current state is the followed one.
  bool in_followed_state();
  const std::string& state(std::size_t i) const;

  // Steps toward the point by at most max_step and turns to it; the distance left.
  float walk_towards(const engine::Vec3& to, float max_step);
  // Turns about the vertical only: soldiers stay upright whatever they face.
  void face(const engine::Vec3& point);

 private:
  engine::Name followed_;
};

}  // namespace game
