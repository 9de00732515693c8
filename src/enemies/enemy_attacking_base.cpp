/*
 * Drives a soldier through a cycle of run, shooting burst and crouch, with a hit state that can
 * interrupt the run. update moves the soldier, and on arrival start_attack follows the shooting
 * state. burst_step or one_bullet_step acts while the entry window is open, and check_end_state
 * picks what comes next once the animator has left the state. The place in the cycle is held by
 * is_running, current_state_name and two waiting flags; follow sets the last three together, so a
 * new state is entered through it.
 */
#include "enemies/enemy_attacking_base.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "core/game_data.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/golden_effect_controller.h"

namespace game {

namespace sa = soldier_anim;

FARSHOT_REGISTER(enemy_attacking_base) {
  c.field<&Self::bullet_prefab>("bullet_prefab");
  c.field<&Self::bullet_fire_pos>("bullet_fire_pos");
  c.field<&Self::muzzle>("muzzle");
  c.field<&Self::cam_transform>("cam_transform");
  c.field<&Self::player_transform>("player_transform");
  c.field<&Self::attacking_pos_class>("attacking_pos_class");
  c.field<&Self::target_transform>("target_transform");
  c.field<&Self::is_running>("is_running");
  c.field<&Self::counter>("counter");
  c.field<&Self::max_shooting_allowed>("max_shooting_allowed");
  c.field<&Self::shoot_counter>("shoot_counter");
  c.field<&Self::temp>("temp");
  c.field<&Self::temp_pos>("temp_pos");
  c.field<&Self::pos_bool>("pos_bool");
  c.field<&Self::wait>("wait");
  c.field<&Self::bullet_count>("bullet_count");
  c.field<&Self::golden_bullet_start>("golden_bullet_start");
  c.handler<&Self::play_hit_2>("play_hit_2");
  c.handler<&Self::next_pos_is>("next_pos_is");
  c.handler<&Self::request_for_next_attacking_pos>("request_for_next_attacking_pos");
  c.handler<&Self::true_bool>("true_bool");
  c.handler<&Self::make_hit_false>("make_hit_false");
  c.handler<&Self::stop_movement>("stop_movement");
  c.handler<&Self::start_movement>("start_movement");
  c.handler<&Self::make_shoot_true>("make_shoot_true");
  c.handler<&Self::release_position>("release_position");
  c.routine<&Self::flash_the_muzzel>("flash_the_muzzel");
}

namespace {
// The code picks these by index, 0 for shooting, 1 for crouch and 2 for hit, so a list set by the
// scene must keep this order.
const char* const kStates[] = {"shooting_state", "crouch_state", "hit_state"};
constexpr float kArrived = 0.2f;
}  // namespace

enemy_attacking_base::enemy_attacking_base() {
  speed = 5;
  states.assign(std::begin(kStates), std::end(kStates));
}

void enemy_attacking_base::find_targets() {
  if (engine::Object* player = engine::find_with_tag(tags::kPlayer)) player_transform = player;
  if (engine::Object* cam = main_camera_object()) cam_transform = cam;
}

void enemy_attacking_base::take_attack_points(engine::Tag holder_tag) {
  if (engine::Object* holder = engine::find_with_tag(holder_tag)) attacking_pos_class = holder->get<dest_positions>();
}

// Looks the points up by spawn id, so both the id and attacking_pos_class must be set before this
// runs.
void enemy_attacking_base::request_for_next_attacking_pos() {
  std::vector<engine::Object*> points;
  if (attacking_pos_class) points = attacking_pos_class->attack_points(my_spawn_id_is);
  if (points.empty()) return;  // no attack point: the soldier stands where it is
  target_transform = points.front();
  move_to_next_pos();
}

void enemy_attacking_base::move_to_next_pos() {
  is_running = true;
  start_running();
}

void enemy_attacking_base::start_running() {
  set_bool(sa::running, true);
  set_float(sa::rand_running, 0);
}

void enemy_attacking_base::next_pos_is(engine::Object* t) {
  target_transform = t;
  move_to_next_pos();
}

void enemy_attacking_base::update() {
  if (golden_effect_controller::is_golden_bullet) return;
  if (freezes_at_mission_end() && game_data::is_game_end) return;
  golden_bullet_start = false;
  if (is_running && target_transform) {
    float left = walk_towards(target_transform->position(), speed * engine::time().delta_time());
    // The counter advances only while running, so arrival may be noticed up to four frames late;
    // the steps in between stop at the target and do not pass it.
    if (++counter >= 5) {
      counter = 0;
      if (left <= kArrived) start_attack();
    }
  }
  if (!waiting_end_state) return;
  // Until the state has been seen, its absence means the animator is still on its way in. Testing
  // for the end that early would skip the state.
  if (!wait_for_anim_start) {
    check_end_state();
  } else if (in_followed_state()) {
    if (one_bullet_per_pass())
      one_bullet_step();
    else
      burst_step();
  }
}

int enemy_attacking_base::draw_max_shooting() const { return engine::random().range(5, 7); }

void enemy_attacking_base::start_attack() {
  is_running = false;
  // Drawn afresh for each burst. burst_step also uses it as the length of its window and, through
  // re_aim, as the width of the scatter.
  max_shooting_allowed = draw_max_shooting();
  set_bool(sa::hide, true);
  set_bool(sa::attack, true);
  set_bool(sa::shoot, true);
  follow(state(0));
  face(player_position());
}

void enemy_attacking_base::check_end_state() {
  if (in_followed_state()) return;
  waiting_end_state = false;
  const std::string ended = current_state_name;
  if (ended == state(0)) {
    // Counts finished passes: with a limit of 5, the first five follow the shooting state again
    // and the sixth, 6 > 5, ends the burst.
    if (++shoot_counter > max_shooting_allowed) {
      shoot_counter = 0;
      burst_over();
    } else {
      follow(state(0));
    }
  } else if (ended == state(1)) {
    crouch_over();
  } else if (ended == state(2)) {
    // Resumes the run that play_hit_2 stopped, toward the same target_transform.
    is_running = true;
    set_bool(sa::being_hit, false);
  }
}

void enemy_attacking_base::burst_over() {
  set_bool(sa::shoot, false);
  wait = false;
  // Clearing attack matters as well as clearing wait: a true_bool call still pending would
  // otherwise arm a shot during the crouch.
  set_bool(sa::attack, false);
  follow(state(1));
}

void enemy_attacking_base::burst_step() {
  // The window lasts max_shooting_allowed + 2 frames: with 5, temp climbs from 0 to 6 in six
  // frames and the seventh closes it.
  if (temp > max_shooting_allowed) {
    re_aim();
    temp = 0;
    wait_for_anim_start = false;  // the window closes: the end test runs from the next frame
  } else {
    ++temp;
  }
  // Gives the first shots an aim; temp_pos starts at the origin and would otherwise stay there
  // until the first window closed.
  if (pos_bool) {
    re_aim();
    pos_bool = false;
  }
  // Uses up the permission given by true_bool. Crouch and hit states run this step too, but with
  // attack off wait is not set again and nothing is fired.
  if (wait) {
    wait = false;
    face(player_position());
    if (!golden_effect_controller::is_golden_bullet) {
      if (auto* a = animator()) a->speed = 0.7f;
      start_routine(flash_the_muzzel());
      fire_bullet(temp_pos);
    }
  }
  // Arms a shot for a later step, so firing continues only while steps keep running.
  invoke("true_bool", 0.005f);
}

void enemy_attacking_base::one_bullet_step() {
  // Closing the window at once makes this step run once for each followed state, hence one bullet
  // per pass.
  wait_for_anim_start = false;
  // The crouch and hit states open a window too, but must not fire.
  if (current_state_name != state(0)) return;
  face(player_position());
  if (golden_effect_controller::is_golden_bullet) return;
  auto& r = engine::random();
  const float x = static_cast<float>(r.range(-2, 1));
  const float y = r.range(-1.5f, 0.5f);
  // With the camera at (10, 2, 0), draws of -2 and 0.5 aim at (8, 2.5, 0).
  fire_bullet(camera_position() + engine::Vec3(x, y, 0));
}

// Offsets are whole numbers from -m to m - 1, so longer bursts scatter wider: 5 gives -5 to 4 on x
// and y, 7 gives -7 to 6.
void enemy_attacking_base::re_aim() {
  auto& r = engine::random();
  const int m = max_shooting_allowed;
  temp_pos = camera_position() + engine::Vec3(r.range(-m, m - 1), r.range(-m, m - 1), 0);
}

void enemy_attacking_base::fire_bullet(const engine::Vec3& aim) {
  const engine::Vec3 at = bullet_fire_pos ? bullet_fire_pos->position() : object().position();
  engine::Object* bullet = engine::instantiate(bullet_prefab, at, engine::identity_rotation());
  auto* mover = bullet ? bullet->get<enemy_bullet_mover>() : nullptr;
  if (mover) mover->target = aim;
  announce("play_fire_sound");
  // bullet_count runs on across bursts, so bullets 5, 10 and 15 drop the scattered aim. The
  // increment stands first so that a bullet without a mover still counts.
  if (++bullet_count % 5 == 0 && mover) mover->target = player_position();
}

void enemy_attacking_base::true_bool() {
  if (get_bool(sa::attack)) wait = true;
}

void enemy_attacking_base::make_hit_false() { set_bool(sa::being_hit, false); }

// A hit during a run stops it and follows the hit state, whose end starts the run again. Otherwise
// the followed state is left alone and only the animation flag is raised for 0.2 seconds.
void enemy_attacking_base::play_hit_2() {
  set_bool(sa::being_hit, true);
  if (!is_running) {
    invoke("make_hit_false", 0.2f);  // the burst goes on
    return;
  }
  is_running = false;
  follow(state(2));
}

engine::Routine enemy_attacking_base::flash_the_muzzel() {
  if (!muzzle) co_return;
  muzzle->set_active(true);
  co_await engine::wait_seconds(0.01);
  // The muzzle may have been destroyed during the wait, so the reference is tested again.
  if (muzzle) muzzle->set_active(false);
}

// Without a player this gives the soldier's own position, which face ignores because no direction
// is left.
engine::Vec3 enemy_attacking_base::player_position() const {
  return player_transform ? player_transform->position() : object().position();
}

engine::Vec3 enemy_attacking_base::camera_position() const {
  return cam_transform ? cam_transform->position() : player_position();
}

engine::ClipAsset enemy_attacking_base::find_clip(const engine::Animator* controller, const std::string& name) {
  if (!controller) return nullptr;
  for (const engine::ClipAsset& clip : controller->clips())
    if (clip && (clip->short_name() == name || clip->name() == name)) return clip;
  engine::log::error("Animation clip: " + name + " not found");
  return nullptr;
}

}  // namespace game
