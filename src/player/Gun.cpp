/*
 * Runs one held weapon from trigger to reload, together with its scope. Shoot fires only in
 * gunState 0: it casts a ray through the screen's middle, lets resolve_hit settle target and
 * damage, and launches a bullet carrying both. after_shot_ammo picks the next state and update
 * steps through it: 1 waits out the cooldown, 2 works the bolt, 3 asks for a reload, 4 plays it,
 * and 100, set by run, blocks firing and reloading until stop. The head-shot record and the alarm
 * flag outlive a single gun, so start leaves them alone and reset_mission_statics clears them.
 */
#include "player/Gun.h"

#include <algorithm>
#include <cmath>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "core/game_data.h"
#include "enemies/enemy_damage.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/FPSController.h"
#include "player/MouseLook.h"
#include "player/bullet_manager.h"
#include "player/player_bullet_mover.h"
#include "util/rotate.h"

namespace game {

// Handlers are reached by these strings through send_message, so a renamed method must keep its
// string or its senders no longer find it.
FARSHOT_REGISTER(Gun) {
  c.field<&Self::is_machine_gun>("is_machine_gun");
  c.field<&Self::is_rocket_launcher>("is_rocket_launcher");
  c.field<&Self::zoom_btn>("zoom_btn");
  c.field<&Self::shoot_btn>("shoot_btn");
  c.field<&Self::switch_btn>("switch_btn");
  c.field<&Self::MissileOuter>("MissileOuter");
  c.field<&Self::Active>("Active");
  c.field<&Self::Shell>("Shell");
  c.field<&Self::ShellSpawn>("ShellSpawn");
  c.field<&Self::NormalCamera>("NormalCamera");
  c.field<&Self::FireRate>("FireRate");
  c.field<&Self::ZoomFOVLists>("ZoomFOVLists");
  c.field<&Self::CooldownTime>("CooldownTime");
  c.field<&Self::BoltTime>("BoltTime");
  c.field<&Self::HideGunWhileZooming>("HideGunWhileZooming");
  c.field<&Self::SoundGunFire>("SoundGunFire");
  c.field<&Self::SoundBoltStart>("SoundBoltStart");
  c.field<&Self::SoundBoltEnd>("SoundBoltEnd");
  c.field<&Self::SoundReloadStart>("SoundReloadStart");
  c.field<&Self::MouseSensitive>("MouseSensitive");
  c.field<&Self::MouseSensitiveZoom>("MouseSensitiveZoom");
  c.field<&Self::SemiAuto>("SemiAuto");
  c.field<&Self::InfinityAmmo>("InfinityAmmo");
  c.field<&Self::Clip>("Clip");
  c.field<&Self::ClipSize>("ClipSize");
  c.field<&Self::AmmoIn>("AmmoIn");
  c.field<&Self::AmmoPack>("AmmoPack");
  c.field<&Self::gun_assign_speed>("gun_assign_speed");
  c.field<&Self::IdlePose>("IdlePose");
  c.field<&Self::ShootPose>("ShootPose");
  c.field<&Self::ReloadPose>("ReloadPose");
  c.field<&Self::BoltPose>("BoltPose");
  c.field<&Self::Run_anim>("Run_anim");
  c.field<&Self::zoom_panel>("zoom_panel");
  c.field<&Self::non_zoom_panel>("non_zoom_panel");
  c.field<&Self::golden_bullet_pos>("golden_bullet_pos");
  c.field<&Self::golden_bullet_obj>("golden_bullet_obj");
  c.field<&Self::clip_size_panel>("clip_size_panel");
  c.field<&Self::head_shot_obj>("head_shot_obj");
  c.field<&Self::ingame_music>("ingame_music");
  c.field<&Self::gun_damage>("gun_damage");
  c.field<&Self::player_bullet>("player_bullet");
  c.field<&Self::hide_zoom>("hide_zoom");
  c.field<&Self::muzzle>("muzzle");
  c.field<&Self::gun_view>("gun_view");
  c.field<&Self::move_gun>("move_gun");
  c.field<&Self::gun_with_animator>("gun_with_animator");
  c.field<&Self::rocket>("rocket");
  c.handler<&Self::Shoot>("Shoot");
  c.handler<&Self::Reload>("Reload");
  c.handler<&Self::SetActive>("SetActive");
  c.handler<&Self::update_rocket>("update_rocket");
  c.handler<&Self::bullet_fired>("bullet_fired");
  c.handler<&Self::alarm_enemies>("alarm_enemies");
  c.handler<&Self::go_for_bolt>("go_for_bolt");
  c.handler<&Self::Zoom>("Zoom");
  c.handler<&Self::ZoomDelta>("ZoomDelta");
  c.handler<&Self::fov_radial_slider_value>("fov_radial_slider_value");
  c.handler<&Self::run>("run");
  c.handler<&Self::stop>("stop");
  c.handler<&Self::active_panel>("active_panel");
  c.routine<&Self::flash_the_muzzel>("flash_the_muzzel");
}

namespace {
using engine::Object;
using engine::Send;
using engine::Vec3;

constexpr float kRayLength = 1500;
constexpr float kKickPitchPerRoll = 0.05f;
// The same layer as kPlayerLayer in AimLayers.h. Without leaving it out, a ray that starts at the
// camera could stop at the player's own colliders.
constexpr int kIgnoredLayer = 8;

bool tagged_enemy(const Object* o) {
  return o->compare_tag(tags::kEnemy) || o->compare_tag(tags::kEnemySoldier) || o->compare_tag(tags::kBody);
}

// The soldier or vehicle a hit part belongs to: the nearest object up from it
// that is one (a soldier of a level's placed group sits below the group, not
// at the scene's root), else the part's root.
Object* hit_owner(Object* part) {
  for (Object* o = part; o; o = o->parent())
    if (o->compare_tag(tags::kEnemySoldier) || o->compare_tag(tags::kEnemy) || o->compare_tag(tags::kDeadSoldier))
      return o;
  return part->root();
}

void send_to_tag(engine::Tag tag, engine::Name message, const engine::Value& v = {}) {
  if (Object* o = engine::find_with_tag(tag)) o->send_message(message, v, Send::dont_require_receiver);
}
}  // namespace

// ---- lifecycle -------------------------------------------------------------

void Gun::awake() {
  Object* hud = engine::find_with_tag(tags::kInGameGui);
  in_game_gui = hud ? hud->get<InGameGUI>() : nullptr;
  // The pose held here is the rest pose that fixed_update sways around.
  rotationTemp = object().local_rotation();
  positionTemp = object().local_position();
}

void Gun::start() {
  temp_gun_view_original_pos = {-0.114f, 0.156f, -0.311f};
  // The head shots and the alarm belong to the mission, not to a weapon: a
  // gun raised for the first time mid-mission leaves them be.
  IndexZoom = 0;
  Zooming = false;
  FPSmotor = object().root()->get_in_children<FPSController>(true);
  show(zoom_panel.get(), false);
  audiosource = object().get<engine::AudioSource>();
  // Kept as the unzoomed view, to which SetActive and follow_field_of_view return.
  if (NormalCamera) fovTemp = NormalCamera->field_of_view;
  compute_clip_size();
  const int middle_x = engine::screen::width() / 2, middle_y = engine::screen::height() / 2;
  screen_width_mid = static_cast<float>(middle_x);
  screen_height_mid = static_cast<float>(middle_y);
  // The degrees the zoom slider can take off a 40 degree view: a zoom of 0 gives 20, a zoom of 2
  // gives 30, which leaves 10 degrees with the slider at 100.
  zoom_threshold = static_cast<float>(game_data::Instance()->zoom) * 5 + 20;
  if (is_machine_gun) {
    rot = object().get_in_children<rotate>(true);
    gun_assign_speed = 500;
  }
  anim_controller = object().get<engine::Animator>();
  if (hide_zoom && zoom_btn)
    if (auto* image = zoom_btn->get<engine::Image>()) image->set_enabled(false);
  // Only a gun that starts while the stored run value is 0 goes into the running pose; it then
  // sets the value to 1, so guns started later skip this.
  if (get(keys::run) == 0) {
    if (gun_with_animator) {
      if (anim_controller) anim_controller->set_bool("running", true);
    } else if (engine::Animation* a = clips()) {
      a->set_default(Run_anim);
      cross_fade_alone(Run_anim, 0.1f);
    }
    set(keys::run, 1);
  }
}

void Gun::on_enable() {
  show_buttons(true);
  if (is_rocket_launcher) read_rockets();
  // A gun put away during a bolt or a reload comes back ready. If AmmoIn is below 1, state_ready
  // starts the bolt or the reload again.
  gunState = 0;
  if (gun_view)
    if (auto* cam = gun_view->get<engine::Camera>()) cam->set_enabled(true);
}

void Gun::on_disable() {
  // Covers a gun put away within the 0.05 seconds for which flash_the_muzzel keeps the flash lit.
  if (!is_rocket_launcher) show(muzzle.get(), false);
}

// Fills the counters from one level: at 3 a bolt gun gets 3, an automatic with InfinityAmmo 160
// and a machine gun of that kind 300. The launcher then overrides this with one rocket loaded and
// an empty Clip, so its first shot leads on to a reload.
void Gun::compute_clip_size() {
  const int level = game_data::Instance()->ist_clip_size;
  int rounds = level;
  if (SemiAuto && InfinityAmmo) rounds = is_machine_gun ? level * 100 : level * 50 + 10;
  clip_size_bullets = Clip = ClipSize = AmmoIn = rounds;
  if (!is_rocket_launcher) return;
  ClipSize = 1;
  Clip = 0;
  clip_size_bullets = 1;
  AmmoIn = 1;
  read_rockets();
}

void Gun::read_rockets() {
  AmmoPack = in_game_gui ? in_game_gui->rockets_for_launcher() : get(keys::rocket_count);
  if (in_game_gui) in_game_gui->object().send_message("update_rocket_value", AmmoPack);
}

// ---- operations --------------------------------------------------------------

void Gun::reset_mission_statics() {
  head_shot_count = 0;
  head_shot_soldiers.clear();
  flag_alarmed = false;
}

bool Gun::first_head_shot_on(Object& soldier) {
  // Soldiers destroyed since leave empty references behind; dropping them keeps the list short and
  // the search below on living objects.
  std::erase_if(head_shot_soldiers, [](const engine::Ref<Object>& s) { return !s; });
  for (const auto& s : head_shot_soldiers)
    if (s.get() == &soldier) return false;
  head_shot_soldiers.emplace_back(&soldier);
  return true;
}

void Gun::Reload() {
  if (anim_controller) anim_controller->set_bool("zooming", false);
  // Only a ready gun takes the request; during a cooldown, a bolt, a reload or a run the state
  // stays as it is.
  if (gunState == 0) gunState = 3;
}

void Gun::SetActive(bool a) {
  Active = a;
  object().set_active(a);
  Zooming = false;
  show(zoom_panel.get(), false);
  IndexZoom = 0;
  // Set at once and not eased: the easing sits in update, which returns early for a gun that is
  // not Active.
  if (NormalCamera) NormalCamera->field_of_view = fovTemp;
}

void Gun::update_rocket() {
  if (is_rocket_launcher) read_rockets();
}

void Gun::bullet_fired() {
  if (clip_size_panel) clip_size_panel->send_message("set_bullet_active", AmmoIn, Send::dont_require_receiver);
}

void Gun::alarm_enemies() {
  for (Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier))
    soldier->send_message("start_shooting", Send::dont_require_receiver);
  if (ingame_music) ingame_music->send_message("change_music", 2, Send::dont_require_receiver);
}

engine::Routine Gun::flash_the_muzzel() {
  // The copy holds on to the same object across the wait, so the flash that was lit is the one put
  // out even if muzzle changes meanwhile.
  engine::Ref<Object> flash = muzzle;
  show(flash.get(), true);
  co_await engine::wait_seconds(0.05);
  show(flash.get(), false);
}

// ---- the shot ----------------------------------------------------------------

void Gun::Shoot() {
  const double now = engine::time().time();
  // FireRate is the least time between shots: at 0.1 a second call within 0.1 seconds is dropped.
  // The other tests want an active gun in state 0 with a round loaded.
  if (!Active || !(now > timefire + FireRate) || gunState != 0 || AmmoIn < 1) return;
  play_once(SoundGunFire);
  if (is_rocket_launcher) {
    show(rocket.get(), false);
    if (in_game_gui) in_game_gui->rocket_used();
  }
  // Every gun but the launcher flashes (the bolt-action rifle too: a shot
  // without a flash reads as a misfire).
  if (!is_rocket_launcher) start_routine(flash_the_muzzel());

  engine::Camera* cam = engine::Camera::main();
  engine::Ray ray;
  Vec3 point{0.f};
  Object* target = nullptr;
  // Cleared for each shot, since a hit on a plain collider would otherwise inherit the ragdoll
  // part and the head flag of the shot before.
  hit_part_ = -1;
  hit_head_ = false;
  if (cam) {
    ray = cam->screen_point_to_ray({screen_width_mid, screen_height_mid});
    if (auto hit = engine::physics::raycast(ray.origin, ray.direction, kRayLength,
                                            engine::physics::all_layers_except(kIgnoredLayer))) {
      point = hit->point;
      target = hit->object();
      if (auto* part = engine::RagdollBodyPart::of(hit->collider)) hit_part_ = part->index;
      hit_head_ = target && target->compare_tag(tags::kHead);
    }
  }
  // A ray that meets nothing within its length skips this block: no alarm, no bullet and no miss
  // counted. The round is spent all the same.
  if (target) {
    if (!flag_alarmed) {
      // Raised by the first shot that hits anything, scenery included, so the soldiers are alerted
      // once and not at every shot.
      flag_alarmed = true;
      alarm_enemies();
    }
    float damage = 0;
    // resolve_hit turns this off when a golden bullet takes the plain bullet's place.
    bool projectile = true;
    target = resolve_hit(target, ray, point, damage, projectile);
    if (projectile) fire_projectile(target, damage, point);
    miss_penalty();
  }
  if (is_machine_gun) spin_barrel(true);

  // Lets the next bolt cycle throw out its one casing.
  boltout = false;
  if (engine::Animation* a = clips()) {
    a->stop();
    a->play(ShootPose);
  }
  timefire = cooldowntime = now;
  after_shot_ammo();
  // Comes after the ammo is counted, so the panel is sent the number of rounds now loaded.
  bullet_fired();
}

// Head test, blocker, golden bullet and enemy hit; returns the projectile's target.
Object* Gun::resolve_hit(Object* target, const engine::Ray& ray, const Vec3& point, float& damage, bool& projectile) {
  // A corpse's head is scenery: only a soldier alive when hit gives a head shot.
  // An automatic weapon's later rounds into the same head are head hits too
  // (their damage is the gun's, as for any head hit on a soldier), but the
  // soldier gives one head shot: its sign, its line and its 5 coins.
  if (target->compare_tag(tags::kHead) && hit_owner(target)->compare_tag(tags::kEnemySoldier)) {
    if (!head_shot_obj) {
      engine::log::info("head shot blip is missing");
    } else if (first_head_shot_on(*hit_owner(target))) {
      ++head_shot_count;
      head_shot_obj->set_active(true);
      announce("play_head_shot");
    }
    // From here on the target is the soldier, so the enemy branch below matches and replaces the
    // 100 with gun_damage. The 100 outlasts this method only when the golden bullet returns first.
    target = hit_owner(target);
    cons_bullet_miss = 0;
    damage = 100;
  } else {
    damage = 0;
  }
  // A blocker ends the decision before the golden bullet is asked for, so that one is not spent on
  // cover.
  if (target->compare_tag(tags::kBlocker)) {
    ++cons_bullet_miss;
    return target;
  }
  if (bullet_manager::Instance()->should_golden_bullet() &&
      (target->compare_tag(tags::kEnemySoldier) || target->root()->compare_tag(tags::kBody))) {
    golden_shot(target, ray, point, hit_part_);
    // The golden bullet is already on its way; only the launcher still sends its own projectile as
    // well.
    projectile = is_rocket_launcher;
    return target;
  }
  if (tagged_enemy(target)) {
    damage = gun_damage;
    write_ragdoll_hit(target, ray, hit_part_);
    target = hit_owner(target);
    cons_bullet_miss = 0;
  } else {
    ++cons_bullet_miss;
  }
  return target;
}

bool Gun::golden_shot(Object* target, const engine::Ray& ray, const Vec3& point, int part) {
  // The message goes to each soldier, not just the target, and before the bullet exists.
  for (Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier))
    soldier->send_message("golden_shot_stop_navmesh_agent", Send::dont_require_receiver);
  const Vec3 at = golden_bullet_pos ? golden_bullet_pos->position() : object().position();
  if (Object* bullet = engine::instantiate(golden_bullet_obj, at, engine::identity_rotation())) {
    bullet->send_message("set_final_target", point);
    bullet->send_message("set_final_gb", target);
  }
  cons_bullet_miss = 0;
  write_ragdoll_hit(target, ray, part);
  return true;
}

// The soldier's ragdoll controller sits on its root, its body parts below:
// the hit object or one of its parents must carry it.
void Gun::write_ragdoll_hit(Object* target, const engine::Ray& ray, int part) {
  if (!target->get_in_parent<engine::HumanoidRagdoll>()) return;
  enemy_damage* damage = target->get_in_parent<enemy_damage>();
  enemy_damage_script = damage;
  if (!damage) return;
  damage->ray = ray;
  // Replaced and not appended to, so it names the latest hit only; the index is -1 when the
  // collider was no ragdoll part.
  damage->parts = {part};
}

void Gun::fire_projectile(Object* target, float damage, const Vec3& point) {
  const Vec3 at = MissileOuter ? MissileOuter->position() : object().position();
  Object* bullet = engine::instantiate(player_bullet, at, engine::identity_rotation());
  auto* mover = bullet ? bullet->get<player_bullet_mover>() : nullptr;
  if (!mover) return;
  mover->target_object = target;
  mover->damage_is = damage;
  mover->head_shot = hit_head_;
  // A point at the origin is taken as no point at all: the bullet is then sent 150 units ahead of
  // the camera along the gun's forward direction.
  if (engine::same_point(point, engine::vec::zero)) {
    Object* cam = main_camera_object();
    mover->target = (cam ? cam->position() : at) + object().forward() * 150.f;
  } else {
    auto& r = engine::random();
    // The scatter of up to 0.35 on each axis moves only the end of the flight; target object and
    // damage were settled by the ray.
    mover->target = point + Vec3(r.range(-0.35f, 0.35f), r.range(-0.35f, 0.35f), r.range(-0.35f, 0.35f));
  }
}

// Charges the player for the second hit in a row on something that is no enemy: 12 up to level 7,
// 6 after it. An enemy hit in between sets the count back to 0. Automatic guns and those without
// InfinityAmmo have the count cleared but pay nothing.
void Gun::miss_penalty() {
  if (cons_bullet_miss != 2 || !flag_alarmed) return;
  cons_bullet_miss = 0;
  if (is_machine_gun || SemiAuto || !InfinityAmmo) return;
  if (Object* player = engine::find_with_tag(tags::kPlayer))
    player->send_message("make_damage", GameManager::level_no <= 7 ? 12.f : 6.f, Send::dont_require_receiver);
}

// An automatic gun stays in state 0 and gets AmmoIn refilled at each shot, so Clip is its real
// counter: at 1 the shot takes it to 0, and the shot after that asks for the reload. Other guns
// spend AmmoIn and go through the cooldown, leaving bolt or reload to state_ready.
void Gun::after_shot_ammo() {
  if (SemiAuto) {
    eject_shell();
    if (Clip < 1) {
      gunState = 3;
    } else {
      AmmoIn = clip_size_bullets;
      bullet_fired();
      --Clip;
    }
  } else {
    gunState = 1;
    --AmmoIn;
  }
}

// A flick: the casing leaves to the right at about 2 m/s (the push acts over
// one physics step) and tumbles at up to a few turns a second. The random
// rotation's angles (each within -180..180, times 10) are its spin in degrees
// per second; taken as a torque on a 20 g casing they spun it at millions of
// radians a second, and its first touch of the ground flung it off at
// hundreds of metres a second.
void Gun::eject_shell() {
  if (!Shell || !ShellSpawn) return;
  Object* shell = engine::instantiate(Shell, ShellSpawn->position(), ShellSpawn->rotation());
  if (auto* body = shell->get<engine::Rigidbody>()) {
    body->add_force(ShellSpawn->right() * 2.f);
    const Vec3 turn = engine::euler_angles(engine::random().rotation());
    // An angle of 350 becomes -10, so casings can tumble either way round.
    const Vec3 signed_turn{engine::delta_angle(0, turn.x), engine::delta_angle(0, turn.y),
                           engine::delta_angle(0, turn.z)};
    body->set_angular_velocity(signed_turn * 10.f * engine::kDeg2Rad);
  }
  engine::destroy(shell, 5);
}

// lerper is the throttle between 0 and 1. A push raises it by 50 a second, full in 0.02 seconds;
// without one it falls by 1 a second, so the barrel takes a second to run down. At 0.5 with an
// assigned speed of 500 the barrel turns at 250.
void Gun::spin_barrel(bool push) {
  const float dt = engine::time().delta_time();
  if (rot) rot->speed = engine::lerp(0.f, gun_assign_speed, lerper);
  lerper = push ? engine::move_towards(lerper, 1.f, dt * 50) : engine::move_towards(lerper, 0.f, dt);
}

// ---- helpers -----------------------------------------------------------------

engine::Animation* Gun::clips() const { return object().get<engine::Animation>(); }

void Gun::show_buttons(bool shown) {
  show(zoom_btn.get(), shown);
  show(shoot_btn.get(), shown);
  show(switch_btn.get(), shown);
}

void Gun::play_once(const engine::AudioClip& clip) {
  if (clip && audiosource) audiosource->play_one_shot(clip);
}

void Gun::cross_fade_alone(const std::string& clip, float seconds) {
  if (engine::Animation* a = clips()) a->cross_fade(clip, seconds);
}

// A missing Animation or clip reads as 0, so thresholds such as 0.9 are not passed by a gun that
// lacks the clip.
float Gun::clip_progress(const std::string& clip) const {
  engine::Animation* a = clips();
  const engine::AnimationState* s = a ? a->state(clip) : nullptr;
  return s ? s->normalized_time() : 0.f;
}

// The bolt's kick nods the scope (a kick of 20 lifts it by one degree) and
// never rolls it: the horizon through a scope stays level.
void Gun::kick_camera(float roll, float stun) {
  if (!FPSmotor || !Zooming) return;
  // The sign carries through: a roll of 20 gives -1 degree of pitch, the -5 of the casing's exit
  // gives 0.25 the other way.
  FPSmotor->CameraForceRotation({-roll * kKickPitchPerRoll, 0, 0});
  FPSmotor->Stun(stun);
}

// ---- every frame ---------------------------------------------------------------

void Gun::update() {
  // A launcher with no rocket in the pack or on show reports itself finished and skips the rest of
  // the frame, states included.
  if (is_rocket_launcher && AmmoPack == 0 && !(rocket && rocket->active_self())) {
    if (in_game_gui) in_game_gui->rocket_finished();
    return;
  }
  hide_gun_while_zooming();
  if (clip_progress(BoltPose) > 0.9f) show_buttons(true);
  // The rocket reappears at 40 % of the reload clip, though state 4 lasts until 90 %, so it is
  // seen before the gun can fire.
  if (clip_progress(ReloadPose) >= 0.4f && AmmoPack > 0 && is_rocket_launcher) show(rocket.get(), true);
  tutorial_zoom_hook();
  // The state methods use clips() without testing it, so a gun without an Animation must not get
  // past this line.
  if (!clips() || !Active) return;
  if (is_machine_gun) spin_barrel(engine::input::key("f"));
  advance_state();
  follow_sensitivity();
  follow_field_of_view();
  // The sound slows down with the game, but to no less than half: at a time scale of 0.2 the pitch
  // is 0.5.
  if (audiosource) audiosource->pitch = std::max(engine::time().time_scale(), 0.5f);
}

void Gun::advance_state() {
  switch (gunState) {
    case 0:
      state_ready();
      break;
    case 1:
      if (engine::time().time() >= cooldowntime + CooldownTime) gunState = 0;
      break;
    case 2:
      state_bolt();
      break;
    case 3:
      state_reload_request();
      break;
    case 4:
      state_reloading();
      break;
    // The 100 set by run ends up here, so the gun rests until stop picks a new state.
    default:
      break;
  }
}

void Gun::state_ready() {
  engine::Animation* a = clips();
  const std::string& pose = SemiAuto && InfinityAmmo ? ShootPose : IdlePose;
  a->set_default(pose);
  a->cross_fade(pose, 1);
  if (AmmoIn >= 1) return;
  // Clip counts how often the bolt can refill AmmoIn. With both at 3, three shots empty AmmoIn,
  // then three bolt cycles bring three rounds each, which makes 12 shots before this asks for a
  // reload.
  if (Clip < 1) {
    gunState = 3;
    return;
  }
  a->set_default(BoltPose);
  a->cross_fade(BoltPose, 0.5f);
  gunState = 2;
  kick_camera(20, 0.2f);
  play_once(SoundBoltStart);
  --Clip;
}

void Gun::state_bolt() {
  clips()->play();
  const float t = clip_progress(BoltPose);
  // The clip stays past BoltTime for many frames; boltout holds it to one casing and one kick per
  // cycle.
  if (t > BoltTime && !boltout && Shell && ShellSpawn) {
    eject_shell();
    boltout = true;
    kick_camera(-5, 0.1f);
  }
  if (t <= 0.9f) return;
  gunState = 0;
  show_buttons(true);
  // The rounds arrive at the end of the clip, while Clip was charged when the bolt began in
  // state_ready.
  AmmoIn = clip_size_bullets;
  bullet_fired();
  cross_fade_alone(IdlePose, 0.3f);
  play_once(SoundBoltEnd);
}

void Gun::state_reload_request() {
  // A zoomed gun leaves the scope through Zoom, which also switches the panels back: the flag goes
  // false, true, then false inside Zoom. An unzoomed gun passes with the flag true, and it is
  // cleared where the reload starts below.
  Zooming = !Zooming;
  if (!Zooming) {
    Zooming = true;
    Zoom();
  }
  // The buttons go away for the reload; they stay only for a launcher that has nothing left to
  // load.
  show_buttons(is_rocket_launcher && AmmoPack == 0 && !(rocket && rocket->active_self()));
  engine::Animation* a = clips();
  // Without a reload clip or a reserve the state remains 3, so the request is tried again in the
  // next frame. InfinityAmmo guns need an AmmoPack above 0 here too.
  if (!a->has_clip(ReloadPose) || AmmoPack <= 0) return;
  a->set_default(ReloadPose);
  a->cross_fade(ReloadPose, 1);
  gunState = 4;
  Zooming = false;
  play_once(SoundReloadStart);
}

void Gun::state_reloading() {
  if (clip_progress(ReloadPose) < 0.9f) return;
  gunState = 0;
  if (!InfinityAmmo) {
    // A short pack is used up: with 4 left and a ClipSize of 10, Clip gets 4 and the pack 0; with
    // 12 left they get 10 and 2.
    Clip = std::min(AmmoPack, ClipSize);
    AmmoPack = std::max(0, AmmoPack - ClipSize);
    if (is_rocket_launcher && in_game_gui) in_game_gui->update_rocket_value(AmmoPack);
    return;
  }
  if (SemiAuto && !is_rocket_launcher) show_buttons(true);
  // InfinityAmmo leaves the pack untouched. AmmoIn is not filled here; if it is 0, state_ready
  // works the bolt next and loads it.
  Clip = ClipSize;
}

// ---- scope, field of view, sway and running -------------------------------------

void Gun::Zoom() {
  Zooming = !Zooming;
  if (!Zooming) {
    // Clearing once arms tutorial_zoom_hook again for the next time the scope is raised.
    once = zoom_pressed = zoom_temp_bool = false;
    if (anim_controller) anim_controller->set_bool("zooming", false);
    show(zoom_panel.get(), false);
    show(non_zoom_panel.get(), true);
    return;
  }
  if (anim_controller) anim_controller->set_bool("zooming", true);
  zoom_pressed = true;
  // A machine gun's panels are switched by follow_field_of_view while it is zoomed.
  if (is_machine_gun) return;
  // The held weapon is put away while zoomed: without the lens's reticle the
  // crosshair is the only aim point left, so only the lens replaces it.
  if (SemiAuto || is_rocket_launcher) return;
  show(non_zoom_panel.get(), false);
  show(zoom_panel.get(), true);
}

// Moves one step per call whatever the size of plus, and stays inside the list: with three entries
// the index runs from 0 to 2. An empty list makes last -1, so there is no step up.
void Gun::ZoomDelta(int plus) {
  if (!Active) return;
  const int last = static_cast<int>(ZoomFOVLists.size()) - 1;
  if (plus <= 0) {
    if (IndexZoom > 0) --IndexZoom;
  } else if (IndexZoom < last) {
    ++IndexZoom;
  }
}

void Gun::hide_gun_while_zooming() {
  // HideGun takes whether the gun is visible, in spite of its name: passing false while zoomed
  // turns the GunView camera off.
  if (HideGunWhileZooming && FPSmotor && NormalCamera && NormalCamera->enabled()) FPSmotor->HideGun(!Zooming);
}

// Waits until the animator has played state1 to its end after Zoom was called, then acts once. The
// tutorial hears of it only while the stored tut value is 2.
void Gun::tutorial_zoom_hook() {
  if (!zoom_pressed || !anim_controller || once) return;
  const engine::AnimatorStateInfo state = anim_controller->current_state();
  if (!state.is_name("state1") || state.normalized_time < 1) return;
  if (get(keys::tut) == 2) send_to_tag(tags::kTutorial, "zoom_move_tut");
  once = zoom_temp_bool = true;
  zoom_pressed = false;
}

void Gun::follow_sensitivity() {
  if (!FPSmotor) return;
  FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = Zooming ? MouseSensitiveZoom : MouseSensitive;
  // Noise feeds the sway in FPSController, so only a zoomed view is pushed off its aim point;
  // unzoomed, the sway dies away.
  FPSmotor->Noise = Zooming;
}

void Gun::follow_field_of_view() {
  if (!NormalCamera) return;
  float& fov = NormalCamera->field_of_view;
  if (!Zooming) {
    fov += (fovTemp - fov) / 10;
    return;
  }
  if (ZoomFOVLists.empty()) return;
  // A step beyond the list is taken as the last one.
  const float step = ZoomFOVLists[std::clamp<int>(IndexZoom, 0, static_cast<int>(ZoomFOVLists.size()) - 1)];
  // A narrower view turns more slowly: a step of 40 gives 0.64 of MouseSensitive, a step of 10
  // gives 0.16.
  MouseSensitiveZoom = MouseSensitive * 0.16f / 10 * step;
  fov += (step - fov) / 10;
  const float amount = value_radial_slider * 0.01f;
  if (amount >= 0.05f && !called) {
    send_to_tag(tags::kFade, "fade_in");
    called = true;
  } else if (amount <= 0.05f && called) {
    send_to_tag(tags::kFade, "fade_in");
    // Sent up the hierarchy and not done by calling Zoom: FPSInputController has a handler of this
    // name that passes the toggle to GunHanddle.
    object().send_message_upwards("zoom_pressed", {}, Send::dont_require_receiver);
    send_to_tag(tags::kPlayer, "now_move");
    called = false;
  }
  // With the slider at 50 and a zoom_threshold of 30 this is 40 - 0.5 * 30 = 25 degrees.
  fov = 40 - amount * zoom_threshold;
  if (is_machine_gun) {
    show(non_zoom_panel.get(), false);
    show(zoom_panel.get(), true);
  }
}

void Gun::fixed_update() {
  if (!FPSmotor || !Active) return;
  // Half the motor's speed, so the strong bob starts above a speed of 4 and the calm one applies
  // below 2. There the frequency is 0, which leaves no swing but a steady lift of 0.05 * 0.3 =
  // 0.015.
  const float s = std::clamp(FPSmotor->motor_speed() * 0.5f, 0.f, 10.f);
  float amplitude = 0.1f, frequency = 1;
  if (s > 2) {
    amplitude = 0.2f;
    frequency = 1.4f;
  } else if (s < 1) {
    amplitude = 0.05f;
    frequency = 0;
  }
  const float t = static_cast<float>(engine::time().time());
  const float step = engine::time().fixed_delta_time();
  const Vec3 bob{amplitude * std::sin(frequency * t * 5) * 0.2f, amplitude * std::cos(frequency * t * 10) * 0.3f, 0};
  object().set_local_position(engine::lerp(object().local_position(), positionTemp + bob, step * 4));
  const Vec3 rest = engine::euler_angles(rotationTemp);
  // The view's turn since its last update tilts the gun along with it, and direction.x rolls it by
  // 7 degrees per unit. The lerp below eases toward this, so a sudden turn does not snap the
  // weapon.
  const Vec3 tilt{rest.x + FPSmotor->rotationDif.x, rest.y + FPSmotor->rotationDif.y,
                  rest.z + FPSmotor->direction.x * 7};
  object().set_local_rotation(engine::lerp(object().local_rotation(), engine::euler(tilt), step * 3));
}

void Gun::run() {
  if (anim_controller) anim_controller->set_bool("zooming", false);
  // Goes through Zoom and not just the flag, so that the scope's panel is closed as well.
  if (Zooming) Zoom();
  if (!gun_with_animator) {
    if (engine::Animation* a = clips()) a->set_default(Run_anim);
    cross_fade_alone(Run_anim, 0.1f);
    // Must be read before gunState becomes 100 below: stop uses it to see whether a reload was cut
    // off.
    temp_gun_state = gunState;
    if (gun_view && move_gun)
      gun_view->set_position(engine::move_towards(gun_view->position(), move_gun->position(), 5));
  } else if (anim_controller) {
    anim_controller->set_bool("running", true);
  }
  gunState = 100;
  if (in_game_gui) in_game_gui->object().send_message("deactive_ingame_panel", Send::dont_require_receiver);
}

void Gun::stop() {
  // A reload broken off by the run is asked for again through state 3, as its clip was replaced by
  // the running one; any other state comes back as ready.
  gunState = temp_gun_state == 4 ? 3 : 0;
  enable_if_there<MouseLook>(engine::find_with_tag(tags::kPlayer), true);
}

void Gun::active_panel() {
  if (in_game_gui) in_game_gui->object().send_message("activeate_ingame_panel", Send::dont_require_receiver);
  // Lowered for the next stretch of play, so the next shot that hits something alerts the soldiers
  // and changes the music again.
  flag_alarmed = false;
  if (gun_with_animator) {
    if (anim_controller) anim_controller->set_bool("running", false);
  } else if (gun_view) {
    gun_view->set_local_position(temp_gun_view_original_pos);
  }
  cross_fade_alone(ShootPose, 1);
}

}  // namespace game
