#pragma once
// One of the player's weapons: resolves shots from the screen centre, keeps
// the ammunition with its cool-down, bolt and reload states, and drives the
// scope, the field of view, the look sensitivity and the weapon's sway.
//
// Three kinds share the class: a bolt-action rifle (SemiAuto false), an
// automatic weapon (SemiAuto and InfinityAmmo, with a machine-gun variant
// whose barrel spins) and the rocket launcher. gunState: 0 ready, 1 cooling
// down, 2 working the bolt, 3 reload requested, 4 reloading, 100 put away or
// running.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Animation;
class Animator;
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class FPSController;
class InGameGUI;
class enemy_damage;
class rotate;

class Gun : public engine::Component {
  FARSHOT_COMPONENT(Gun, engine::Component)
 public:
  bool is_machine_gun = false;
  bool is_rocket_launcher = false;
  engine::Ref<engine::Object> zoom_btn, shoot_btn, switch_btn;
  engine::Ref<engine::Object> MissileOuter;
  bool Active = true;
  engine::Template Shell;
  engine::Ref<engine::Object> ShellSpawn;
  engine::Ref<engine::Camera> NormalCamera;
  float FireRate = 0.2f;
  std::vector<float> ZoomFOVLists;
  static inline int IndexZoom = 0;
  float CooldownTime = 0.8f;
  float BoltTime = 0.35f;
  bool HideGunWhileZooming = true;
  engine::AudioClip SoundGunFire, SoundBoltStart, SoundBoltEnd, SoundReloadStart;
  float MouseSensitive = 1;
  float MouseSensitiveZoom = 0.5f;
  static inline bool Zooming = false;
  bool SemiAuto = false;
  bool InfinityAmmo = true;
  int Clip = 30;
  int ClipSize = 30;
  int AmmoIn = 1;
  int AmmoPack = 90;
  float gun_assign_speed = 0;
  engine::Ref<rotate> rot;
  float lerper = 0;
  bool boltout = false;
  double timefire = 0, cooldowntime = 0;
  int gunState = 100;
  engine::Ref<engine::AudioSource> audiosource;
  bool called = false;
  float fovTemp = 60;
  engine::Quat rotationTemp{1, 0, 0, 0};
  engine::Vec3 positionTemp{0.f};
  std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt", Run_anim = "Run";
  engine::Ref<FPSController> FPSmotor;
  engine::Ref<engine::Object> zoom_panel, non_zoom_panel;
  engine::Ref<enemy_damage> enemy_damage_script;
  float screen_width_mid = 0, screen_height_mid = 0;
  int cons_bullet_miss = 0;
  static inline bool flag_alarmed = false;
  float value_radial_slider = 0;
  float zoom_threshold = 25;
  engine::Ref<engine::Object> golden_bullet_pos;
  engine::Template golden_bullet_obj;
  int clip_size_bullets = 1;
  engine::Ref<engine::Object> clip_size_panel;
  engine::Ref<engine::Object> head_shot_obj;
  engine::Ref<engine::Object> ingame_music;
  bool zoom_pressed = false, once = false, zoom_temp_bool = false;
  float gun_damage = 0;
  engine::Template player_bullet;
  engine::Ref<engine::Animator> anim_controller;
  // Head shots this mission: one for each soldier hit in the head while alive,
  // however many rounds of an automatic weapon found that head.
  static inline int head_shot_count = 0;
  bool hide_zoom = false;
  engine::Ref<engine::Object> muzzle;
  engine::Ref<engine::Object> gun_view, move_gun;
  int temp_gun_state = 0;
  bool gun_with_animator = true;
  engine::Vec3 temp_gun_view_original_pos{-0.114f, 0.156f, -0.311f};
  engine::Ref<engine::Object> rocket;
  engine::Ref<InGameGUI> in_game_gui;
  // The soldiers already counted for a head shot this mission.
  static inline std::vector<engine::Ref<engine::Object>> head_shot_soldiers;

  // The mission start clears the head-shot count and the alarm, once per mission.
  static void reset_mission_statics();
  // True the first time this mission that `soldier` is hit in the head.
  static bool first_head_shot_on(engine::Object& soldier);

  // Shooting and ammunition.
  void Shoot();
  void Reload();
  void SetActive(bool a);
  void update_rocket();
  void bullet_fired();
  void alarm_enemies();
  void go_for_bolt() {}
  engine::Routine flash_the_muzzel();
  // The scope, zoom and running pose.
  void Zoom();
  void ZoomDelta(int plus);
  void fov_radial_slider_value(float v) { value_radial_slider = v; }
  void run();
  void stop();
  void active_panel();

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;
  void fixed_update() override;

 private:
  engine::Animation* clips() const;
  void compute_clip_size();
  void read_rockets();
  void show_buttons(bool shown);
  void play_once(const engine::AudioClip& clip);
  void cross_fade_alone(const std::string& clip, float seconds);
  float clip_progress(const std::string& clip) const;
  void eject_shell();
  void kick_camera(float roll, float stun);
  // Steps of a shot and of the frame.
  engine::Object* resolve_hit(engine::Object* target, const engine::Ray& ray, const engine::Vec3& point, float& damage,
                              bool& projectile);
  bool golden_shot(engine::Object* target, const engine::Ray& ray, const engine::Vec3& point, int part);
  void write_ragdoll_hit(engine::Object* target, const engine::Ray& ray, int part);
  void fire_projectile(engine::Object* target, float damage, const engine::Vec3& point);
  void miss_penalty();
  void after_shot_ammo();
  void spin_barrel(bool push);
  void advance_state();
  void state_ready();
  void state_bolt();
  void state_reload_request();
  void state_reloading();
  void hide_gun_while_zooming();
  void tutorial_zoom_hook();
  void follow_sensitivity();
  void follow_field_of_view();

  int hit_part_ = -1;      // body-part index of the last hit collider, -1 for none
  bool hit_head_ = false;  // the last shot met a head collider
};

}  // namespace game
