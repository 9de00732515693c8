#pragma once
// The golden bullet's flight: on creation the enemies freeze and time slows
// to 0.5; the bullet then flies to the hit point in about a fifth of a
// second of game time while time sinks toward 0.1, kills its target, and
// hands its camera to goBack_to_player for the return to the player.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Animation;
}

namespace game {

class golden_effect_controller : public engine::Component {
  FARSHOT_COMPONENT(golden_effect_controller, engine::Component)
 public:
  static inline bool is_golden_bullet = false;
  engine::Ref<engine::Object> cam_object;
  float speed_of_bullet = 200;
  engine::Vec3 final_target{0.f};
  engine::Ref<engine::Object> final_gb;
  float bullet_damage_value = 10;
  bool start_movement = false;
  engine::Ref<engine::Object> zoom_panel;
  engine::Ref<engine::Animation> cam_anim;
  float speed_lerper = 0;
  float time_of_lerper = 0.25f;
  engine::Vec3 start_position{0.f};

  static constexpr float kKillDamage = 10000;

  void set_final_target(engine::Vec3 p);
  void set_final_gb(engine::Object* o);
  void start_moving();
  void stop_all_enemies();
  void manipulate_final_effect();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void prepare();
  bool prepared_ = false;
  bool finished_ = false;
};

}  // namespace game
