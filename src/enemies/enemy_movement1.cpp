/*
 * Moves a soldier between positions handed out by two distributors: wander positions until the
 * alarm, firing positions after it. update() runs a chain of small checks, each opened by a flag
 * that an earlier one set. Most changes of state follow the animator: a check asks for a clip with
 * a bool, waits until the tagged state is entered, then waits until it is left. At a blocker the
 * soldier fires on the spot; at a pillar it first runs to a side position. After enough firing it
 * asks for another position and the chain starts over.
 */
#include "enemies/enemy_movement1.h"

#include "core/Tags.h"
#include "enemies/enemy_damage.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/World.h"
#include "mission/dest_positions.h"
#include "mission/position_distributor.h"
#include "mission/target_properties.h"

namespace game {

// set_next_firing_pos_for_firing() invokes move_firing_positions by the name given here.
FARSHOT_REGISTER(enemy_movement1) {
  c.field<&Self::anim>("anim");
  c.field<&Self::player_look_pos>("player_look_pos");
  c.field<&Self::pos_dest>("pos_dest");
  c.field<&Self::dest_positions_script>("dest_positions_script");
  c.field<&Self::en_dam>("en_dam");
  c.field<&Self::navmesh>("navmesh");
  c.field<&Self::target_transform>("target_transform");
  c.field<&Self::target_point_wand>("target_point_wand");
  c.field<&Self::recieve_pos_wand>("recieve_pos_wand");
  c.field<&Self::target_transform_for_firing>("target_transform_for_firing");
  c.field<&Self::target_point_firing>("target_point_firing");
  c.field<&Self::recieve_pos_firing>("recieve_pos_firing");
  c.field<&Self::stop_next_pos>("stop_next_pos");
  c.field<&Self::counter>("counter");
  c.field<&Self::counter_firing_mode>("counter_firing_mode");
  c.field<&Self::counter_pillar>("counter_pillar");
  c.field<&Self::seeing_around>("seeing_around");
  c.field<&Self::altering_look_here_there>("altering_look_here_there");
  c.field<&Self::firing_mode_activated>("firing_mode_activated");
  c.field<&Self::is_firing_mode_already_on>("is_firing_mode_already_on");
  c.field<&Self::crouching>("crouching");
  c.field<&Self::fifteen_times>("fifteen_times");
  c.field<&Self::target_pro_script>("target_pro_script");
  c.field<&Self::pillar_bool>("pillar_bool");
  c.field<&Self::one_time>("one_time");
  c.field<&Self::rec_pos_pillar>("rec_pos_pillar");
  c.field<&Self::pillar_check>("pillar_check");
  c.field<&Self::fifteen_times_pillar>("fifteen_times_pillar");
  c.field<&Self::firsttime_look_towards_player_bool>("firsttime_look_towards_player_bool");
  c.field<&Self::is_soldier_dead>("is_soldier_dead");
  c.handler<&Self::start_firing>("start_firing");
  c.handler<&Self::move_firing_positions>("move_firing_positions");
  c.handler<&Self::golden_shot_stop_navmesh_agent>("golden_shot_stop_navmesh_agent");
}

namespace {
constexpr float kArrived = 1.f;        // at a wander or firing position
constexpr float kPillarArrived = 2.f;  // at a pillar's side position
// Either firing counter reaching this makes the soldier give up its position.
constexpr int kStances = 15;
constexpr float kRunSpeed = 4.f;
constexpr float kMoveDelay = 0.1f;

// True on every fifth call.
bool fifth(int& n) {
  // Calls one to four return false; the fifth returns true and starts the count again.
  if (++n < 5) return false;
  n = 0;
  return true;
}

// A missing object counts as the origin.
engine::Vec3 position_of(engine::Object* o) { return o ? o->position() : engine::Vec3(0.f); }
}  // namespace

void enemy_movement1::start() {
  anim = object().get_in_children<engine::Animator>(true);
  player_look_pos = engine::find_with_tag(tags::kPlayer);
  if (engine::Object* o = engine::find_with_tag(tags::kDestWand)) pos_dest = o->get<position_distributor>();
  // A distributor already set on the component is kept; the search is only for one left unset.
  if (!dest_positions_script)
    if (engine::Object* o = engine::find_with_tag(tags::kDestPos)) dest_positions_script = o->get<dest_positions>();
  en_dam = object().get<enemy_damage>();
  navmesh = object().get<engine::NavMeshAgent>();
  request_wander_position();
}

void enemy_movement1::request_wander_position() {
  // Hands over the index held now, which set_next_firing_pos() replaces when a position is
  // granted.
  if (position_distributor* d = pos_dest.get()) d->get_random_position(*this, recieve_pos_wand);
}

void enemy_movement1::request_firing_position() {
  if (dest_positions* d = dest_positions_script.get()) d->get_random_position_for_firing(*this, recieve_pos_firing);
}

void enemy_movement1::set_next_firing_pos(engine::Object* t, int index) {
  // A wander position granted after the alarm is ignored, so it cannot pull the soldier from its
  // firing position.
  if (firing_mode_activated) return;
  recieve_pos_wand = index;
  target_transform = t;
  move_next_target();
}

void enemy_movement1::move_next_target() {
  // start_firing() sets stop_next_pos, which ends wandering for good.
  if (stop_next_pos || !target_transform) return;
  const engine::Vec3 p = target_transform->position();
  if (engine::NavMeshAgent* a = navmesh.get()) {
    a->set_destination(p);
    a->resume();
  }
  target_point_wand = p;
  // Only now does target_point_wand hold a real position, so wander_arrival() may begin to test
  // it.
  wander_granted_ = true;
}

void enemy_movement1::update() {
  if (en_dam && en_dam->is_dead && !is_soldier_dead) {
    // Must come before the call: stop_nav_mesh() removes the agent only for a dead soldier.
    is_soldier_dead = true;
    stop_nav_mesh();
  }
  if (is_soldier_dead) return;
  if (fifth(counter)) wander_arrival();
  look_end();
  // Not while a pillar is being handled: the test would stop the side step
  // before the soldier left the pillar.
  if (firing_point_set_ && !pillar_bool && fifth(counter_firing_mode)) firing_arrival();
  pillar_side_step();
  if (pillar_bool && fifth(counter_pillar)) pillar_arrival();
  pillar_count();
  // Clearing the counter keeps this from running again on the next frame, and clearing pillar_bool
  // lets firing_arrival() test the next position.
  if (fifteen_times_pillar == kStances) {
    leave_firing_position();
    fifteen_times_pillar = 0;
    pillar_bool = false;
    request_firing_position();
  }
  blocker_count();
  // The same exchange for a blocker, with its own counter and crouching as the flag to clear.
  if (fifteen_times == kStances) {
    leave_firing_position();
    fifteen_times = 0;
    crouching = false;
    request_firing_position();
  }
}

void enemy_movement1::stop_nav_mesh() {
  engine::NavMeshAgent* a = navmesh.get();
  // Nothing is stopped or removed when the agent has no path.
  if (!a || !a->has_path()) return;
  a->stop();
  a->reset_path();
  if (!is_soldier_dead) return;
  a->set_enabled(false);
  engine::destroy(a);
  // The other methods test this reference and skip the agent once it is gone.
  navmesh = nullptr;
  set_enabled(false);
}

// Ends the current walk but keeps the agent, so a new destination and resume() set the soldier off
// again.
void enemy_movement1::halt() {
  if (engine::NavMeshAgent* a = navmesh.get()) {
    a->reset_path();
    a->stop();
  }
}

void enemy_movement1::face_player() {
  if (!player_look_pos) return;
  engine::Vec3 dir = player_look_pos->position() - object().position();
  dir.y = 0;  // soldiers stay upright
  // A player straight above or below gives no direction, and the soldier then keeps its rotation.
  if (glm::length(dir) > engine::kPointEpsilon) object().set_rotation(engine::look_rotation(dir));
}

void enemy_movement1::set_bool(const char* name, bool v) {
  if (engine::Animator* a = anim.get()) a->set_bool(name, v);
}

bool enemy_movement1::in_tag(const char* tag) const {
  const engine::Animator* a = anim.get();
  // Without an animator no tag ever matches, so the looks and firing stances that wait for one
  // never begin.
  return a && a->current_state(0).is_tag(tag);
}

const char* enemy_movement1::look_name() const {
  return altering_look_here_there == 0 ? "look_here_there" : "idle_look";
}

void enemy_movement1::wander_arrival() {
  // After a look ends without a new grant, the old position still counts as reached and the
  // soldier looks around again.
  if (!wander_granted_ || seeing_around || firing_mode_activated) return;
  if (engine::distance(object().position(), target_point_wand) > kArrived) return;
  halt();
  set_bool(look_name(), true);
  const char* tag = altering_look_here_there == 0 ? "look_here_there_tag" : "idle_look_tag";
  // The animator needs time to enter the clip. Until it does, every fifth frame comes back here
  // and sets the bool again.
  if (in_tag(tag)) seeing_around = true;
}

void enemy_movement1::look_end() {
  if (!seeing_around) return;
  const char* tag = altering_look_here_there == 0 ? "look_here_there_tag" : "idle_look_tag";
  // The look is over when the animator has left the tagged state.
  if (in_tag(tag)) return;
  seeing_around = false;
  set_bool(look_name(), false);
  // Switched only after the bool is cleared, since look_name() must still name the look that just
  // ended. The value goes 0, 1, 0, so the two looks alternate.
  altering_look_here_there = 1 - altering_look_here_there;
  // An alarm ends the look too; a request then would move the lock to a
  // position the soldier never takes, leaving it locked for good.
  if (!firing_mode_activated) request_wander_position();
}

void enemy_movement1::firing_arrival() {
  // crouching blocks the test while a stance is running. When blocker_count() clears it, the
  // soldier is still within reach and the next stance is requested here.
  if (crouching || engine::distance(object().position(), target_point_firing) > kArrived) return;
  halt();
  set_bool("after_fire_simple_run", false);
  set_bool("scared_run", false);
  target_properties* props =
      target_transform_for_firing ? target_transform_for_firing->get<target_properties>() : nullptr;
  if (!props) return;  // reported when granted
  if (props->is_blocker) {
    set_bool("crouch", true);
    set_bool("one_frame", true);
  }
  if (props->is_pillar) {
    target_pro_script = props;
    set_bool("crouch", false);
    set_bool("idle_pillar", true);
    halt();
    // The side step waits until the animator really stands in the pillar idle; until then this
    // branch repeats.
    if (in_tag("idle_for_pillar")) pillar_bool = true;
  }
  // Despite its name, the flag marks that the firing stance has been entered, which is what
  // blocker_count() waits to see end.
  if (in_tag("firing_stand_tag")) crouching = true;
}

void enemy_movement1::pillar_side_step() {
  // one_time is set below, so the soldier is sent to the side only once, although update() calls
  // this every frame.
  if (!pillar_bool || one_time) return;
  rec_pos_pillar = target_pro_script ? target_pro_script->get_pillar_new_destination() : nullptr;
  if (engine::NavMeshAgent* a = navmesh.get()) {
    // The old path is dropped first; without a side position the agent then has nowhere to go.
    a->reset_path();
    if (rec_pos_pillar) a->set_destination(rec_pos_pillar->position());
    a->resume();
  }
  set_bool("idle_pillar", false);
  set_bool("after_pillar_run", true);
  one_time = true;
}

void enemy_movement1::pillar_arrival() {
  // Reached from 2 units away, a wider margin than the 1 unit used for other positions.
  if (rec_pos_pillar && engine::distance(object().position(), rec_pos_pillar->position()) < kPillarArrived) {
    face_player();
    halt();
    set_bool("after_pillar_run", false);
    set_bool("start_fire_for_pillar", true);
    set_bool("one_frame", true);
  }
  // Records that the firing stance was entered; before that, pillar_count() must not take its
  // absence for an end.
  if (in_tag("firing_stand_tag")) pillar_check = true;
}

void enemy_movement1::pillar_count() {
  // Each call that finds the stance entered before but not running now adds one to the count.
  if (!pillar_bool || !pillar_check || in_tag("firing_stand_tag")) return;
  engine::log::info("print for fire, for pillar");
  // The turn to the player is made once per alarm; start_firing() sets the flag again.
  if (firsttime_look_towards_player_bool) {
    face_player();
    firsttime_look_towards_player_bool = false;
  }
  ++fifteen_times_pillar;
  set_bool("crouch", false);
}

void enemy_movement1::blocker_count() {
  if (!crouching || in_tag("firing_stand_tag")) return;
  if (firsttime_look_towards_player_bool) {
    face_player();
    firsttime_look_towards_player_bool = false;
  }
  engine::log::info("print for fire, for blocker");
  // Cleared at once, so a stance that has ended adds exactly one, and firing_arrival() can ask for
  // the next.
  crouching = false;
  ++fifteen_times;
  set_bool("crouch", false);
}

// Puts the animator back to running and sets the speed for the way to the next position; the
// callers then request it.
void enemy_movement1::leave_firing_position() {
  set_bool("one_frame", false);
  set_bool("start_fire_for_pillar", false);
  set_bool("after_fire_simple_run", true);
  if (engine::NavMeshAgent* a = navmesh.get()) a->speed = kRunSpeed;
}

void enemy_movement1::start_firing() {
  set_bool("after_fire_simple_run", false);
  // Both look bools are cleared because the alarm may come in the middle of either look.
  set_bool("look_here_there", false);
  set_bool("idle_look", false);
  set_bool("scared_run", true);
  firing_mode_activated = true;
  firsttime_look_towards_player_bool = true;
  stop_next_pos = true;
  // The flag reads the other way round: while true, no firing position has been requested yet. A
  // second alarm finds it false and does not ask again.
  if (!is_firing_mode_already_on) return;
  is_firing_mode_already_on = false;
  request_firing_position();
}

void enemy_movement1::set_next_firing_pos_for_firing(engine::Object* t, int index) {
  recieve_pos_firing = index;
  target_transform_for_firing = t;
  // Until the delayed move, the old position must not take the soldier back.
  firing_point_set_ = false;
  if (t && !t->get<target_properties>())
    engine::log::error("enemy_movement1: firing position " + t->name() + " has no target_properties");
  // The walk starts a tenth of a second later, in move_firing_positions().
  invoke("move_firing_positions", kMoveDelay);
}

void enemy_movement1::move_firing_positions() {
  if (firing_mode_activated) set_bool("scared_run", true);
  set_bool("crouch", false);
  target_point_firing = position_of(target_transform_for_firing.get());
  if (engine::NavMeshAgent* a = navmesh.get()) {
    a->set_destination(target_point_firing);
    a->resume();
  }
  // The stance belonged to the old position, so arrival at the new one is tested afresh.
  crouching = false;
  // Set last, when target_point_firing holds the new position and the arrival test can use it.
  firing_point_set_ = true;
}

// Only the walk is ended; the flags stay as they are, so the checks in update() go on.
void enemy_movement1::golden_shot_stop_navmesh_agent() { halt(); }

}  // namespace game
