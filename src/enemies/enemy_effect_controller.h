#pragma once
// The kill effect: the screen fades in, the player turns to the enemy in slow
// motion, then the enemy is told to kill the player and the gun is hidden.
// Started only from scene data ("start_the_effect").
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animation;
}

namespace game {

class MouseLook;
class curve_fadeout_image;

class enemy_effect_controller : public engine::Component {
  FARSHOT_COMPONENT(enemy_effect_controller, engine::Component)
 public:
  engine::Ref<engine::Object> fade_in_object;
  engine::Ref<engine::Object> player_obj;
  engine::Ref<MouseLook> touch_script;
  engine::Ref<curve_fadeout_image> fade_inout_script;  // of fade_in_object
  engine::Ref<engine::Animation> enemy_anim;

  void start() override;
  void start_the_effect(engine::Animation* enemy);
  engine::Routine Wait_for_effect_disable();

 private:
  bool fade_done() const;
};

}  // namespace game
