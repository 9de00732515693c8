#pragma once
// The player's projectile: flies from the muzzle to the aimed point at 500
// units a second and delivers the gun's damage on arrival; it lives 2 s, so
// targets beyond 1000 units receive nothing. A rocket explodes instead.
// Where a bullet lands it leaves the surface's impact (dust, sparks or
// splinters, with their sound), and a hit on a soldier or a vehicle shows
// on the HUD's hit marker (body, head or kill).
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
  bool head_shot = false;  // set by the gun for a shot that met a head
  engine::Template impact_dirt, impact_metal, impact_wood;

  static constexpr float kSpeed = 500;
  static constexpr float kLifetime = 2;

  void start() override;
  void update() override;

 private:
  void deliver();
  void deliver_rocket(engine::Object* hit);
  void explode();
  void launch_tracer();
  void show_impact(engine::Object& hit);
  void mark_hit(engine::Object* receiver, bool was_alive);
};

}  // namespace game
