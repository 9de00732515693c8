/*
 * Brings the mount into position and raises a flag, here and on the weapon controller, while it
 * does so. on_enable sets both flags and picks the method, clip or turning; update advances it and
 * calls finish, which clears both flags again.
 */
#include "player/play_animation.h"

#include "core/Tags.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/WeaponController.h"

namespace game {

FARSHOT_REGISTER(play_animation) {
  c.field<&Self::play_anim>("play_anim");
  c.field<&Self::weapon_controller>("weapon_controller");
  c.field<&Self::target_euler_angle>("target_euler_angle");
  c.field<&Self::start_angle>("start_angle");
  c.field<&Self::anim>("anim");
}

namespace {
constexpr const char* kStartClip = "start_anim";
constexpr float kCrossFade = 0.01f;
}  // namespace

void play_animation::on_enable() {
  play_anim = true;
  engine::Object* holder = engine::find_with_tag(tags::kWeaponController);
  weapon_controller = holder ? holder->get<WeaponController>() : nullptr;
  if (weapon_controller) weapon_controller->play_anim = true;
  if (anim) {
    anim->cross_fade(kStartClip, kCrossFade);
  } else {
    angles_ = start_angle;
    object().set_local_euler_angles(angles_);
  }
}

void play_animation::update() {
  if (!play_anim) return;
  if (anim) {
    if (start_clip_done()) finish();
    return;
  }
  // The last 5 degrees are snapped. A 90 degree turn about one axis therefore covers 85 degrees at
  // 100 a second and ends after about 0.85 seconds.
  if (engine::distance(angles_, target_euler_angle) <= kCloseEnough) {
    angles_ = target_euler_angle;
    object().set_local_euler_angles(angles_);
    finish();
    return;
  }
  angles_ = engine::move_towards(angles_, target_euler_angle, kTurnSpeed * engine::time().delta_time());
  object().set_local_euler_angles(angles_);
}

// A clip that holds its last pose keeps "playing": past its end counts as done.
bool play_animation::start_clip_done() const {
  // A missing clip also counts as done; otherwise the flags would stay raised and update would
  // wait forever.
  const engine::AnimationState* s = anim->state(kStartClip);
  return !s || !anim->is_playing(kStartClip) || s->normalized_time() >= 1;
}

void play_animation::finish() {
  play_anim = false;
  if (weapon_controller) weapon_controller->play_anim = false;
}

}  // namespace game
