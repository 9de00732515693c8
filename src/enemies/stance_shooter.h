#pragma once
// The shots of a soldier whose behaviour only sets its stance (the
// navigation-mesh soldier, enemy_movement1): while its animation controller
// is in a state tagged `fire_tag`, one bullet leaves at every turn of that
// state's clip, at the camera with a scatter (every fifth at the player).
// Quiet while a golden bullet flies, once the soldier is dead and while the
// mission is not running.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class enemy_damage;
class InGameGUI;

class stance_shooter : public engine::Component {
  FARSHOT_COMPONENT(stance_shooter, engine::Component)
 public:
  engine::Template bullet_prefab;
  engine::Ref<engine::Object> bullet_fire_pos;
  std::string fire_tag = "firing_stand_tag";
  int bullet_count = 0;

  void start() override;
  void update() override;

 private:
  void fire();

  engine::Ref<engine::Animator> anim_;
  engine::Ref<enemy_damage> health_;
  engine::Ref<InGameGUI> hud_;
  int last_turn_ = -1;  // the clip turn last fired on, -1 outside the stance
};

}  // namespace game
