#pragma once
// The ragdoll soldier's health and death. The player's gun writes the ray and
// the body parts of the shot that hit it, so that the ragdoll falls the way
// the bullet pushed it. Its movement and attacking behaviours sit on the same
// object and are reached by class name: they hear of the alarm, of hits they
// survive and of a golden bullet through this component.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class HumanoidRagdoll;
}  // namespace engine

namespace game {

class enemy_damage : public engine::Component {
  FARSHOT_COMPONENT(enemy_damage, engine::Component)
 public:
  int health_value = 100;
  bool is_dead = false;
  float ragdoll_force_value = 0;  // set at death
  engine::Template blood_prefab;
  engine::Template explosion_prefeb;
  engine::Template barrel_explosion;
  engine::Ref<engine::Object> health_dis_contrl;
  engine::Ray ray;         // aim ray of the last player shot on a body part
  std::vector<int> parts;  // body-part indices that shot hit
  engine::Ref<engine::HumanoidRagdoll> ragdoll_hum_script;

  void start() override;

  void damage_is(float d);
  void die_with_barrel_explosion();
  void die_with_building();
  void die_with_air_strike();
  void start_shooting();
  void golden_shot_stop_navmesh_agent();
  void my_spawn_id() {}  // the spawn id is the behaviours' business
  void destroy_me();

 private:
  void die();
  void death_actions();
  void hit_reactions();

  engine::Ref<engine::Animator> animator_;  // only for "scared_run"
};

}  // namespace game
