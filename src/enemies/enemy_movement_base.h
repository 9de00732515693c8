#pragma once
// The soldier's walk before the fight: wander points of its spawn id, an idle
// pause at each, short reactions to hits and to the alarm, then the hand-over
// to an attacking behaviour. The family members differ only in how they
// start, answer the alarm and hand over (the virtual steps below).
//
// Every frame: nothing while a golden bullet flies; after a golden pause
// (golden_bullet_start) walk on toward the current target; walk, testing
// arrival (0.2) every fifth frame; follow the current state.
#include "enemies/enemy_behaviour.h"
#include "mission/array_class_of_trans.h"

namespace game {

class enemy_movement_base : public enemy_behaviour {
  FARSHOT_COMPONENT(enemy_movement_base, enemy_behaviour)
 public:
  engine::Ref<engine::Object> target_transform;
  bool is_normal_moving = false;
  engine::Ref<array_class_of_trans> wandering_class_trans;
  bool is_chukanna = false;
  bool is_hitted = false;
  int switcher = -1;
  int counter = 0;
  bool golden_bullet_start = false;

  void update() override;

  void start_action();
  void hit_play_2();
  void request_for_next_pos();
  void next_pos_is(engine::Object* t);  // the reservation index that may come with it is not needed
  void move_to_next_pos();
  void start_movement() { is_normal_moving = true; }
  void stop_movement();
  void release_position() {}

 protected:
  enemy_movement_base();

  // Takes the routes from "dest_wand" and asks for the first point soon.
  void start_wandering();
  // The frame's work with this walking step.
  void frame_work(float step);
  // A walking soldier stops and plays the alert reaction unless it played it already.
  bool stop_walking_with_alert();
  void walk_step(float step);
  void start_idle();
  void play_alert_reaction();
  void follow_tick();
  void state_ended(const std::string& s);
  // Handing over to enemy_attacking_1: this component goes quiet.
  void hand_over_to_attacking_1();
  // Enables enemy_attacking_tower with the spawn id; this component stays as it is.
  void hand_over_to_attacking_tower();

  // The alarm, once the soldier was never hit.
  virtual void alarm();
  // The end of the alert reaction or of the hit while standing.
  virtual void reaction_done() { hand_over_to_attacking_1(); }
};

}  // namespace game
