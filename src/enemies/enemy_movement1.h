#pragma once
// The navigation-agent soldier: before the alarm it patrols reserved wander
// positions (walk, look around, walk on); after it, it runs between reserved
// firing positions and fights from each according to its cover: crouching
// behind a blocker for 15 firing stances, or stepping out beside a pillar
// (at the first pillar only) and leaving after 15 frames outside the stance.
// Its fighting is only animation parameters; it never hands over.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class position_distributor;
class dest_positions;
class enemy_damage;
class target_properties;

class enemy_movement1 : public engine::Component {
  FARSHOT_COMPONENT(enemy_movement1, engine::Component)
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> player_look_pos;
  engine::Ref<position_distributor> pos_dest;
  engine::Ref<dest_positions> dest_positions_script;
  engine::Ref<enemy_damage> en_dam;
  engine::Ref<engine::NavMeshAgent> navmesh;
  engine::Ref<engine::Object> target_transform;
  engine::Vec3 target_point_wand{0.f};
  int recieve_pos_wand = -1;
  engine::Ref<engine::Object> target_transform_for_firing;
  engine::Vec3 target_point_firing{0.f};
  int recieve_pos_firing = -1;
  bool stop_next_pos = false;
  int counter = 0;
  int counter_firing_mode = 0;
  int counter_pillar = 0;
  bool seeing_around = false;
  int altering_look_here_there = 0;
  bool firing_mode_activated = false;
  bool is_firing_mode_already_on = true;
  bool crouching = false;
  int fifteen_times = 0;
  engine::Ref<target_properties> target_pro_script;
  bool pillar_bool = false;
  bool one_time = false;
  engine::Ref<engine::Object> rec_pos_pillar;
  bool pillar_check = false;
  int fifteen_times_pillar = 0;
  bool firsttime_look_towards_player_bool = true;
  bool is_soldier_dead = false;

  void start() override;
  void update() override;

  // Reservation callbacks (possibly inside the request).
  void set_next_firing_pos(engine::Object* t, int index);
  void set_next_firing_pos_for_firing(engine::Object* t, int index);

  void start_firing();
  void move_firing_positions();
  void golden_shot_stop_navmesh_agent();

 private:
  void request_wander_position();
  void request_firing_position();
  void move_next_target();
  void stop_nav_mesh();
  void halt();  // clears the path and holds still
  void face_player();
  void set_bool(const char* name, bool v);
  bool in_tag(const char* tag) const;
  const char* look_name() const;

  void wander_arrival();
  void look_end();
  void firing_arrival();
  void pillar_side_step();
  void pillar_arrival();
  void pillar_count();
  void blocker_count();
  // Leaving a firing position for the next one, at run speed.
  void leave_firing_position();

  bool wander_granted_ = false;    // a wander point has been stored
  bool firing_point_set_ = false;  // a firing point has been stored
};

}  // namespace game
