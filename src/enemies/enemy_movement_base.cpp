/*
 * Walks a soldier along its route one point at a time: a request picks the next point, arrival
 * starts an idle, and the end of that idle state requests again. A hit or the alarm breaks this
 * loop with a reaction state, whose end follow_tick notices and state_ended turns into the next
 * step. is_normal_moving switches the walking, while the animation parameter mover_speed tells
 * whether a soldier that is not walking stands idle.
 */
#include "enemies/enemy_movement_base.h"

#include "core/Tags.h"
#include "enemies/enemy_attacking_1.h"
#include "enemies/enemy_attacking_tower.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/golden_effect_controller.h"

namespace game {

namespace sa = soldier_anim;

FARSHOT_REGISTER(enemy_movement_base) {
  c.field<&Self::target_transform>("target_transform");
  c.field<&Self::is_normal_moving>("is_normal_moving");
  c.field<&Self::wandering_class_trans>("wandering_class_trans");
  c.field<&Self::is_chukanna>("is_chukanna");
  c.field<&Self::is_hitted>("is_hitted");
  c.field<&Self::switcher>("switcher");
  c.field<&Self::counter>("counter");
  c.field<&Self::golden_bullet_start>("golden_bullet_start");
  c.handler<&Self::start_action>("start_action");
  c.handler<&Self::hit_play_2>("hit_play_2");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
  // start_wandering invokes this handler by its string, so both spellings must stay the same.
  c.handler<&Self::request_for_next_pos>("request_for_next_pos");
  c.handler<&Self::next_pos_is>("next_pos_is");
  c.handler<&Self::move_to_next_pos>("move_to_next_pos");
  c.handler<&Self::start_movement>("start_movement");
  c.handler<&Self::stop_movement>("stop_movement");
  c.handler<&Self::release_position>("release_position");
}

namespace {
// Addressed by index through state(0) to state(3), so the order must match the follow calls and
// the tests in state_ended.
const char* const kStates[] = {"idle_state", "hit_state", "first_reaction_state", "hit_state_2"};
constexpr float kArrived = 0.2f;
// start_idle sets 0.1 and walking sets 0.2, so a limit just above the idle value tells the two
// apart.
constexpr float kStanding = 0.11f;  // "mover_speed" below this: the soldier stands
}  // namespace

enemy_movement_base::enemy_movement_base() {
  speed = 15;
  states.assign(std::begin(kStates), std::end(kStates));
}

void enemy_movement_base::start_wandering() {
  if (engine::Object* holder = engine::find_with_tag(tags::kDestWand))
    wandering_class_trans = holder->get<array_class_of_trans>();
  invoke("request_for_next_pos", engine::random().range(0.01f, 0.3f));
}

void enemy_movement_base::update() { frame_work(speed * engine::time().delta_time()); }

void enemy_movement_base::frame_work(float step) {
  if (golden_effect_controller::is_golden_bullet) return;
  // stop_movement leaves this flag set; it is read only after the golden bullet check, so the walk
  // resumes on the first frame without one.
  if (golden_bullet_start) {
    golden_bullet_start = false;
    is_normal_moving = true;
  }
  if (is_normal_moving) walk_step(step);
  follow_tick();
}

void enemy_movement_base::walk_step(float step) {
  if (!target_transform) return;
  float left = walk_towards(target_transform->position(), step);
  if (++counter < 5) return;
  counter = 0;
  if (left <= kArrived) {
    is_normal_moving = false;
    start_idle();
  }
}

// Works in two phases: it waits until the followed state is entered, then until it is left.
// Without the first, a state not yet entered would look finished at once.
void enemy_movement_base::follow_tick() {
  if (!waiting_end_state) return;
  if (wait_for_anim_start) {
    if (in_followed_state()) wait_for_anim_start = false;
    return;
  }
  if (in_followed_state()) return;
  // Cleared before the call because state_ended may follow another state, whose waiting must not
  // be wiped out.
  waiting_end_state = false;
  state_ended(current_state_name);
}

// switcher starts at -1, so a route of three points gives 0, 1, 2, then 0 again. An empty route
// leaves target and switcher as they were.
void enemy_movement_base::request_for_next_pos() {
  if (!wandering_class_trans) return;
  std::vector<engine::Object*> route = wandering_class_trans->route(my_spawn_id_is);
  if (route.empty()) return;
  // >= rather than ==: a route that lost points since the last request starts over.
  switcher = switcher + 1 >= static_cast<int>(route.size()) ? 0 : switcher + 1;
  next_pos_is(route[switcher]);
}

void enemy_movement_base::next_pos_is(engine::Object* t) {
  target_transform = t;
  set_float(sa::mover_speed, 0.2f);
  is_normal_moving = true;
}

void enemy_movement_base::move_to_next_pos() {
  set_float(sa::mover_speed, 0.2f);
  is_normal_moving = true;
}

void enemy_movement_base::stop_movement() {
  golden_bullet_start = true;
  is_normal_moving = false;
}

void enemy_movement_base::start_idle() {
  set_float(sa::rand_idle, static_cast<float>(engine::random().range(0, 2)));
  set_float(sa::mover_speed, 0.1f);
  follow(state(0));
}

// A walking soldier stops for hit_state, one standing idle plays hit_state_2. Otherwise, as during
// an alert reaction that interrupted a walk, the hit only sets is_hitted, which makes start_action
// ignore later alarms.
void enemy_movement_base::hit_play_2() {
  is_hitted = true;
  if (is_normal_moving) {
    is_normal_moving = false;
    set_bool(sa::being_hit, true);
    follow(state(1));
  } else if (get_float(sa::mover_speed) < kStanding) {
    set_bool(sa::being_hit, true);
    follow(state(3));
  }
}

void enemy_movement_base::start_action() {
  if (!is_hitted) alarm();
}

bool enemy_movement_base::stop_walking_with_alert() {
  if (!is_normal_moving) return false;
  is_normal_moving = false;
  if (!is_chukanna) play_alert_reaction();
  return true;
}

// When a reaction is played, the hand-over waits for its end in reaction_done; a soldier standing
// idle has nothing to wait for and hands over at once.
void enemy_movement_base::alarm() {
  if (stop_walking_with_alert()) return;
  if (get_float(sa::mover_speed) < kStanding) {
    set_float(sa::mover_speed, 0.2f);
    set_bool(sa::running, true);
    set_bool(sa::being_hit, false);
    hand_over_to_attacking_1();
  }
}

void enemy_movement_base::play_alert_reaction() {
  // Keeps a later hit or alarm from playing the reaction a second time.
  is_chukanna = true;
  set_bool(sa::being_react, true);
  set_float(sa::rand_reaction, engine::random().range(0, 2) == 1 ? 1.f : 0.f);
  follow(state(2));
}

void enemy_movement_base::state_ended(const std::string& s) {
  if (s == state(0)) {
    set_float(sa::mover_speed, 0.2f);
    request_for_next_pos();
  } else if (s == state(1)) {
    set_bool(sa::being_hit, false);
    if (!is_chukanna) play_alert_reaction();
  } else if (s == state(2)) {
    set_bool(sa::being_react, false);
    reaction_done();
  } else if (s == state(3)) {
    set_float(sa::mover_speed, 0.2f);
    set_bool(sa::being_hit, false);
    reaction_done();
  }
}

void enemy_movement_base::hand_over_to_attacking_1() {
  set_enabled(false);
  if (auto* attacking = object().get<enemy_attacking_1>()) {
    attacking->set_enabled(true);
    attacking->my_spawn_id_is = my_spawn_id_is;
  }
}

void enemy_movement_base::hand_over_to_attacking_tower() {
  if (auto* attacking = object().get<enemy_attacking_tower>()) {
    attacking->set_enabled(true);
    attacking->my_spawn_id_is = my_spawn_id_is;
  }
}

}  // namespace game
