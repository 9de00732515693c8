#pragma once
// The simple soldier: animated by named clips, it stands where it was placed
// (or comes down to its spot by parachute), fires from there once alarmed and
// dies by playing a death clip. Frozen while the HUD is not in play.
//
// animations: entry 4 death, 5 firing (a clip that ends: one bullet each time
// it starts over), 6 blown away, 7 standing; 0 to 3 are not used.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class Rigidbody;
}  // namespace engine

namespace game {

class InGameGUI;

class enemy_controller : public engine::Component {
  FARSHOT_COMPONENT(enemy_controller, engine::Component)
 public:
  static constexpr int kDeathClip = 4, kFireClip = 5, kBlownAwayClip = 6, kStandClip = 7;

  engine::Ref<engine::Object> player;
  engine::Vec3 player_pos{0.f};  // taken at start, never refreshed
  engine::Ref<engine::Object> cam_transform;
  bool is_running = true;
  std::string current_animation;
  bool is_dead = false;
  engine::Vec3 target_point{0.f};
  int counter = 0;
  int health_value = 100;
  bool is_soldier_dead = false;
  int bullet_count = 0;
  engine::Ref<InGameGUI> gui_script;
  int my_pos_id = -1;
  std::vector<std::string> animations;
  engine::Ref<engine::Animation> anim;
  engine::Template bullet_prefab;
  engine::Ref<engine::Object> bullet_fire_pos;
  engine::Template blood_prefab;
  engine::Ref<engine::Object> blood_ins_pos;
  engine::Template air_strike_explosion;
  engine::Ref<engine::Object> arrow_ptr;
  engine::Ref<engine::Object> health_dis_contrl;
  bool is_paratrooper = false;
  engine::Ref<engine::Object> parachute_obj;
  engine::Ref<engine::Rigidbody> gameobject_rigid;

  // Whether a golden bullet is in flight (then nobody fires). The golden
  // bullet's owner installs its own test; until then none ever flies.
  static inline bool (*golden_bullet_in_flight)() = nullptr;

  void awake() override;
  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  engine::Routine start_shooting_paraTrooper();
  void start_shooting();
  void damage();
  void damage_is(float d);
  void explode(const engine::Vec3& p);
  void die_with_air_strike();
  void my_spawn_id(int id) { my_pos_id = id; }

 private:
  const std::string& clip(int entry) const;
  void play(int entry, float fade);
  void frozen_step();
  void descend_step();
  void face_player();
  void restart_clip();
  void fire_bullet();
  void take_damage(int amount);
  void death_actions();
  void hide_parachute();

  bool landing_ = false;
};

}  // namespace game
