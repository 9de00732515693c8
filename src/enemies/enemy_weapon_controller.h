#pragma once
// The gun of a helicopter or humvee: faces the player's stand point, starts
// firing once the player comes within min_distance (or its vehicle says
// "start_firing") and then fires for the rest of its life, switching at
// random between bullets and rockets when it has rockets. Holds still while
// the mission is paused, not started or over.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace game {

class InGameGUI;

class enemy_weapon_controller : public engine::Component {
  FARSHOT_COMPONENT(enemy_weapon_controller, engine::Component)
 public:
  engine::Ref<engine::Object> player;
  engine::Vec3 player_pos{0.f};
  int counter = 0;
  bool can_fire = false;
  float next_fire_time = 0;
  float fire_rate = 0.04f;
  float simple_fire_rate = 0;
  float rocket_fire_rate = 3;
  bool fire_rocket_on = false;
  int number_of_fire = 0;
  int bullet_counter = 0;
  float min_distance = 0;
  engine::Template bullet_prefab;
  engine::Template rocket_prefab;
  std::vector<engine::Ref<engine::Object>> bullet_pos;
  bool has_rocket = false;
  engine::Ref<InGameGUI> gui_script;

  void start() override;
  void update() override;

  void start_firing() { can_fire = true; }
  void get_player_pos();
  // Draws bullet or rocket mode again once number_of_fire has reached the limit.
  void can_fire_change(int limit);

 private:
  void shoot();
  void fire_bullet();
  void fire_rocket();
  // Copies the template at a random muzzle, aimed around the player's stand point.
  engine::Object* fire(const engine::Template& prefab);
  void draw_mode();
};

}  // namespace game
