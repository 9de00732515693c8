#pragma once
// The mount swinging into place whenever it is enabled: plays the clip
// "start_anim" when it has a clip animation, otherwise turns its local Euler
// angles from start_angle to target_euler_angle at 100 degrees a second.
// Touch firing of the weapon controller waits until it is done.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
}

namespace game {

class WeaponController;

class play_animation : public engine::Component {
  FARSHOT_COMPONENT(play_animation, engine::Component)
 public:
  bool play_anim = false;
  engine::Ref<WeaponController> weapon_controller;
  engine::Vec3 target_euler_angle{0.f};
  engine::Vec3 start_angle{0.f};
  engine::Ref<engine::Animation> anim;

  static constexpr float kTurnSpeed = 100;  // degrees per second
  static constexpr float kCloseEnough = 5;  // degrees

  void on_enable() override;
  void update() override;

 private:
  bool start_clip_done() const;
  void finish();
  engine::Vec3 angles_{0.f};  // kept here: angles read back from a rotation may wrap
};

}  // namespace game
