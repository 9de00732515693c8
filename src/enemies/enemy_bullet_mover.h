#pragma once
// Every enemy shot: a bullet or rocket that flies straight to target (set by
// the shooter right after copying the template) and hurts the player only by
// touching the player's trigger volume on the way; a rocket may also hurt the
// player when it arrives. No projectile lives longer than 5 s.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class enemy_bullet_mover : public engine::Component {
  FARSHOT_COMPONENT(enemy_bullet_mover, engine::Component)
 public:
  engine::Vec3 target{0.f};  // (0, 0, 0): none
  float damage = 2;
  bool is_rocket = false;
  bool on_boat = false;
  engine::Ref<engine::Object> player;

  // Touch damage of a bullet at a level: half the level, within 3 to 6.
  static float bullet_damage_for_level(int level_no);

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  engine::Routine destroy_after();

 private:
  void arrive();
  // A player on a boat is shot at one of the points around the boat.
  void aim_at_the_boat();
  bool first_frame_ = true;
  engine::Vec3 fired_from_{0.f};  // where the shot started: the player's hit arrow points there
};

}  // namespace game
