/*
 * Gives soldier behaviours their animator access, state tracking and movement. follow names a
 * state and raises both waiting flags; the subclass polls in_followed_state and lowers the flags
 * itself. Without an animator the setters do nothing, the getters give zero or false, and no state
 * counts as reached.
 */
#include "enemies/enemy_behaviour.h"

namespace game {

FARSHOT_REGISTER(enemy_behaviour) {
  c.field<&Self::speed>("speed");
  c.field<&Self::anim_controller>("anim_controller");
  c.field<&Self::states>("states");
  c.field<&Self::current_state_name>("current_state_name");
  c.field<&Self::waiting_end_state>("waiting_end_state");
  c.field<&Self::wait_for_anim_start>("wait_for_anim_start");
  c.field<&Self::my_spawn_id_is>("my_spawn_id_is");
}

engine::Animator* enemy_behaviour::animator() {
  // Searched again on each call until one is found, then kept.
  if (!anim_controller) anim_controller = object().get_in_children<engine::Animator>(true);
  return anim_controller.get();
}

void enemy_behaviour::set_bool(engine::Name p, bool v) {
  if (auto* a = animator()) a->set_bool(p, v);
}

void enemy_behaviour::set_float(engine::Name p, float v) {
  if (auto* a = animator()) a->set_float(p, v);
}

float enemy_behaviour::get_float(engine::Name p) {
  auto* a = animator();
  return a ? a->get_float(p) : 0.f;
}

bool enemy_behaviour::get_bool(engine::Name p) {
  auto* a = animator();
  return a && a->get_bool(p);
}

void enemy_behaviour::follow(const std::string& s) {
  current_state_name = s;
  followed_ = engine::Name(s);
  waiting_end_state = true;
  wait_for_anim_start = true;
}

bool enemy_behaviour::in_followed_state() {
  // current_state_name is a public scene field and can change without follow, so the cached name
  // is rebuilt when the two differ.
  if (followed_.str() != current_state_name) followed_ = engine::Name(current_state_name);
  auto* a = animator();
  return a && a->current_state(0).is_name(followed_);
}

const std::string& enemy_behaviour::state(std::size_t i) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::string none;
  return i < states.size() ? states[i] : none;
}

float enemy_behaviour::walk_towards(const engine::Vec3& to, float max_step) {
  engine::Object& o = object();
  o.set_position(engine::move_towards(o.position(), to, max_step));
  face(to);
  // Measured after the step and in three dimensions, so a height difference counts although face
  // ignores it.
  return engine::distance(o.position(), to);
}

void enemy_behaviour::face(const engine::Vec3& point) {
  engine::Object& o = object();
  engine::Vec3 dir = point - o.position();
  dir.y = 0;
  // A point straight above or below leaves no direction once y is dropped, so the soldier keeps
  // its rotation.
  if (glm::length(dir) > engine::kPointEpsilon) o.set_rotation(engine::look_rotation(dir));
}

}  // namespace game
