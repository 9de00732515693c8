#pragma once
// A plain golden-bullet mover: straight to the target at a fixed speed.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class simple_bullet_mover : public engine::Component {
  FARSHOT_COMPONENT(simple_bullet_mover, engine::Component)
 public:
  float speed_of_bullet = 1000;
  engine::Vec3 final_target{0.f};
  engine::Ref<engine::Object> final_gb;
  float bullet_damage_value = 10;

  void set_final_target(engine::Vec3 p);
  void set_final_gb(engine::Object* o);
  void update() override;
};

}  // namespace game
