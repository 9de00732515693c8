#pragma once
// Releases a level's soldiers wave by wave at the environment's start points
// whenever the battlefield has thinned out, and its helicopters and humvees
// between waves; fixes the rockets the player gets for the mission.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class array_start_pos;
class class_of_trans;
class InGameGUI;

class enemy_spawner : public engine::Component {
  FARSHOT_COMPONENT(enemy_spawner, engine::Component)
 public:
  // Level tables, indexed by the level number (entry 0 belongs to no level).
  std::vector<int> number_of_waves;
  std::vector<int> max_number_of_waves;
  std::vector<int> number_of_helis;
  std::vector<int> number_of_humvees;
  int min_enemies = 0;
  engine::Template enemy_soldier_prefab;
  engine::Template heli_prefab;
  engine::Template humvee_prefab;

  static inline int max_rockets = 0;
  int level_no = 1;
  engine::Ref<array_start_pos> start_positions_script;
  int max_start_pos = 0;
  int start_rand = 0;
  int counter = 0;
  bool can_gen_enemies = false;
  bool wave_active = false;
  int number_to_generate = 0;
  int current_wave = 0;
  int max_waves = 0;
  int max_of_wave = 0;
  bool waves_completed = false;
  engine::Ref<class_of_trans> start_pos_script;
  int max_humvee_start_pos = 0;
  int humvee_rand_pos = 0;
  int humvee_generated = 0;
  engine::Ref<class_of_trans> heli_start_pos;
  int max_heli_start_pos = 0;
  int ran_heli_start_pos = 0;
  int heli_generated = 0;
  engine::Ref<InGameGUI> gui_script;

  void awake() override;
  void start() override;
  void update() override;

  void make_heli();
  void make_humvee();
  void invoke_heli();
  void invoke_humvees();
  // Every wave of this spawner has been released.
  bool own_waves_out() const { return current_wave >= max_waves; }

 private:
  void start_wave();
  void spawn_soldier();
  void finish_wave();
};

}  // namespace game
