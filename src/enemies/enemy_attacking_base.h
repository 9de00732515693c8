#pragma once
// The soldier's fight: run to an attack point, then bursts of shooting passes
// at the player, each burst ended by a crouch. The family members differ in
// where they run, how many passes a burst has and how they fire (the virtual
// steps below).
//
// Every frame: nothing while a golden bullet flies (nor, for some members,
// once the mission is over); run, testing arrival (0.2) every fifth frame;
// then, while a state is followed: a burst step each frame of its entry
// window, and the end test once the window has closed.
#include "core/Tags.h"
#include "enemies/enemy_behaviour.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"
#include "mission/dest_positions.h"

namespace game {

class enemy_attacking_base : public enemy_behaviour {
  FARSHOT_COMPONENT(enemy_attacking_base, enemy_behaviour)
 public:
  engine::Template bullet_prefab;
  engine::Ref<engine::Object> bullet_fire_pos;
  engine::Ref<engine::Object> muzzle;
  engine::Ref<engine::Object> cam_transform;
  engine::Ref<engine::Object> player_transform;
  engine::Ref<dest_positions> attacking_pos_class;
  engine::Ref<engine::Object> target_transform;
  bool is_running = false;
  int counter = 0;
  int max_shooting_allowed = 5;
  int shoot_counter = 0;
  int temp = 0;
  engine::Vec3 temp_pos{0.f};
  bool pos_bool = true;
  bool wait = false;
  int bullet_count = 0;
  bool golden_bullet_start = false;

  void update() override;

  void play_hit_2();
  void next_pos_is(engine::Object* t);
  virtual void request_for_next_attacking_pos();
  void true_bool();
  void make_hit_false();
  engine::Routine flash_the_muzzel();
  void stop_movement() { is_running = false; }
  void start_movement() {}
  void make_shoot_true() {}
  void release_position() {}

  // A clip of the controller by name; null, with an error line, when it has none.
  static engine::ClipAsset find_clip(const engine::Animator* controller, const std::string& name);

 protected:
  enemy_attacking_base();

  // Takes the player and the main camera.
  void find_targets();
  // Takes the attack points from the object with this tag.
  void take_attack_points(engine::Tag holder_tag);
  void move_to_next_pos();
  void start_attack();
  void check_end_state();
  void burst_step();
  void one_bullet_step();
  void re_aim();
  // Copies a bullet at the fire point aimed at the point (every fifth one at the player).
  void fire_bullet(const engine::Vec3& aim);
  engine::Vec3 player_position() const;
  engine::Vec3 camera_position() const;

  virtual bool freezes_at_mission_end() const { return true; }
  virtual bool one_bullet_per_pass() const { return false; }
  virtual int draw_max_shooting() const;
  virtual void start_running();
  virtual void burst_over();
  virtual void crouch_over() { start_attack(); }
};

}  // namespace game
