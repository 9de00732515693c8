/*
 * Moves its object toward a fixed point and, on arrival, damages the target object if it carries
 * the expected tag, then removes itself. The point and the object are set separately, and the
 * flight follows only the point, so a target that moves is not chased.
 */
#include "player/simple_bullet_mover.h"

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/bullet_manager.h"

namespace game {

FARSHOT_REGISTER(simple_bullet_mover) {
  c.field<&Self::speed_of_bullet>("speed_of_bullet");
  c.field<&Self::bullet_damage_value>("bullet_damage_value");
  c.handler<&Self::set_final_target>("set_final_target");
  c.handler<&Self::set_final_gb>("set_final_gb");
}

void simple_bullet_mover::set_final_target(engine::Vec3 p) {
  final_target = p;
  object().look_at(p);
}

void simple_bullet_mover::set_final_gb(engine::Object* o) {
  // A null leaves the earlier target in place.
  if (o) final_gb = o;
}

void simple_bullet_mover::update() {
  auto& time = engine::time();
  if (time.time_scale() <= 0 || object().destroy_pending()) return;
  object().set_position(engine::move_towards(object().position(), final_target, speed_of_bullet * time.delta_time()));
  if (!engine::same_point(object().position(), final_target)) return;
  if (engine::Object* target = final_gb.get(); target && target->compare_tag(tags::kEnemyLowerCase)) {
    // The damage is read at arrival, replacing whatever the field held during the flight.
    bullet_damage_value = bullet_manager::Instance()->bullet_damage_capacity;
    target->send_message("damage_is", bullet_damage_value);
  }
  // Removed on arrival even without a target, so it never lingers.
  engine::destroy(&object());
}

}  // namespace game
