/*
 * Carries one shot from freeze to kill through messages and frame updates. Awake stops the
 * soldiers and slows time, the two set_final handlers store the point and the object to hit, and
 * start_moving opens the gate that update waits behind. Update then moves the object along a
 * straight line by a growing progress value, and at 1 the final effect damages the target,
 * restores time, releases the camera and destroys the object. Point and target have to be set
 * before progress reaches 1.
 */
#include "player/golden_effect_controller.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "enemies/enemy_damage.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/bullet_manager.h"

namespace game {

FARSHOT_REGISTER(golden_effect_controller) {
  c.field<&Self::cam_object>("cam_object");
  c.field<&Self::speed_of_bullet>("speed_of_bullet");
  c.field<&Self::bullet_damage_value>("bullet_damage_value");
  c.field<&Self::time_of_lerper>("time_of_lerper");
  c.handler<&Self::set_final_target>("set_final_target");
  c.handler<&Self::set_final_gb>("set_final_gb");
  c.handler<&Self::start_moving>("start_moving");
  c.handler<&Self::stop_all_enemies>("stop_all_enemies");
}

namespace {
constexpr const char* kCamClip = "cam_anim1";
}

void golden_effect_controller::awake() {
  stop_all_enemies();
  engine::time().set_time_scale(0.5f);
  is_golden_bullet = true;
  if (engine::Object* panel = engine::find_with_tag(tags::kZoomPanel)) {
    zoom_panel = panel;
    panel->set_active(false);
  }
}

void golden_effect_controller::stop_all_enemies() {
  for (engine::Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier))
    soldier->send_message("golden_shot_stop_navmesh_agent", engine::Send::dont_require_receiver);
}

void golden_effect_controller::set_final_target(engine::Vec3 p) {
  final_target = p;
  object().look_at(p);
}

void golden_effect_controller::set_final_gb(engine::Object* o) {
  // A null object leaves the earlier target in place instead of clearing it.
  if (o) final_gb = o;
}

void golden_effect_controller::start() {
  speed_of_bullet = 10;
  announce("play_golden_shot");
  prepare();
}

// Also run when the launch comes before this component's own start.
void golden_effect_controller::prepare() {
  // Both start and start_moving come through here; a second pass could reset start_position to a
  // point already partway along the flight.
  if (prepared_) return;
  prepared_ = true;
  cam_anim = cam_object ? cam_object->get<engine::Animation>() : nullptr;
  if (engine::AnimationState* clip = cam_anim ? cam_anim->state(kCamClip) : nullptr) {
    // The flight time follows the clip's length: 2.9 seconds give 0.2. Without the clip the field
    // keeps the value it had.
    time_of_lerper = clip->length() / 14.5f;
    clip->speed = 2.5f;
  }
  start_position = object().position();
}

void golden_effect_controller::start_moving() {
  prepare();
  start_movement = true;
  object().send_message("fade_out", engine::Send::dont_require_receiver);
  engine::time().set_time_scale(0.5f);
  if (cam_anim) cam_anim->cross_fade(kCamClip, 0.01f);
}

void golden_effect_controller::update() {
  auto& time = engine::time();
  if (finished_ || !start_movement || time.time_scale() <= 0) return;
  const float dt = time.delta_time();
  speed_lerper += dt / time_of_lerper;
  // The scale falls by 0.5 per second of delta time, so a 0.2 second flight that begins at 0.5
  // ends near 0.4.
  time.set_time_scale(engine::move_towards(time.time_scale(), 0.1f, dt * 0.5f));
  object().set_position(engine::lerp(start_position, final_target, speed_lerper));
  // A target that vanished during the flight ends the shot as a hit on nothing.
  if (speed_lerper >= 1) manipulate_final_effect();
}

void golden_effect_controller::manipulate_final_effect() {
  if (finished_) return;
  finished_ = true;
  engine::Object* target = final_gb.get();
  // A target that is gone or has another tag takes no damage, but the steps after this block still
  // run.
  if (target && (target->compare_tag(tags::kEnemySoldier) || target->compare_tag(tags::kBody))) {
    bullet_damage_value = bullet_manager::Instance()->bullet_damage_capacity;
    // A body part hands the damage to the enemy_damage found through its parents; a soldier gets
    // the message directly.
    if (target->compare_tag(tags::kBody)) {
      if (enemy_damage* d = target->get_in_parent<enemy_damage>()) d->object().send_message("damage_is", kKillDamage);
    } else {
      target->send_message("damage_is", kKillDamage);
    }
  }
  engine::time().set_time_scale(1);
  object().send_message("play_hit_sound", engine::Send::dont_require_receiver);
  if (engine::Object* cam = cam_object.get()) {
    // The camera has to be detached before the destroy below, or as a child it would go down with
    // this object.
    cam->set_parent(nullptr, true);
    if (cam_anim) cam_anim->stop();
    cam->send_message("start_backing", &object());
  }
  if (zoom_panel) zoom_panel->set_active(true);
  engine::destroy(&object());
}

}  // namespace game
