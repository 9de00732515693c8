#pragma once
// The player's projectile: flies from the muzzle to the aimed point at 500
// units a second and delivers the gun's damage on arrival; it lives 2 s, so
// targets beyond 1000 units receive nothing. A rocket explodes instead.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class player_bullet_mover : public engine::Component {
  FARSHOT_COMPONENT(player_bullet_mover, engine::Component)
 public:
  engine::Vec3 target{0.f};
  engine::Ref<engine::Object> target_object;
  float damage_is = 0;
  bool is_rocket = false;
  engine::Template explosion;
  bool is_call = false;

  static constexpr float kSpeed = 500;
  static constexpr float kLifetime = 2;

  void start() override;
  void update() override;

 private:
  void deliver();
  void deliver_rocket(engine::Object* hit);
  void explode();
};

}  // namespace game
