/*
 * Launches the bullet as soon as it starts: the barrel and muzzle are detached, then
 * reached_at_point shows the muzzle and tells the object's other components by message to start
 * moving and play the flight sound. The fire sound is requested the same way on enabling.
 */
#include "player/golden_bullet_starter.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(golden_bullet_starter) {
  c.field<&Self::barrel_obj>("barrel_obj");
  c.field<&Self::start_point>("start");
  c.field<&Self::end>("end");
  c.field<&Self::muzzle>("muzzle");
  c.field<&Self::speed>("speed");
  c.handler<&Self::reached_at_point>("reached_at_point");
}

void golden_bullet_starter::on_enable() {
  object().send_message("play_fire_sound", engine::Send::dont_require_receiver);
}

void golden_bullet_starter::start() {
  // Detached in place, so that neither travels with the bullet.
  if (barrel_obj) barrel_obj->set_parent(nullptr, true);
  if (muzzle) muzzle->set_parent(nullptr, true);
  // Keeps update from walking to the end point and launching a second time.
  reached = true;
  reached_at_point();
}

void golden_bullet_starter::reached_at_point() {
  reached = true;
  if (muzzle) {
    muzzle->set_active(true);
    // The detached parts need their own removal: the muzzle after 1 second, the barrel after half
    // a second.
    engine::destroy(muzzle.get(), 1);
  }
  object().send_message("start_moving", engine::Send::dont_require_receiver);
  if (barrel_obj) engine::destroy(barrel_obj.get(), 0.5f);
  object().send_message("play_moving_sound", engine::Send::dont_require_receiver);
}

// The launch happens at start, so this walk to `end` is kept only for data
// that clears `reached` again.
void golden_bullet_starter::update() {
  if (reached || !end) return;
  object().set_position(
      engine::move_towards(object().position(), end->position(), speed * engine::time().delta_time()));
  if (engine::same_point(object().position(), end->position())) reached_at_point();
}

}  // namespace game
