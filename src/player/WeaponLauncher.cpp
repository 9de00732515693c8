/*
 * Fires projectiles and looks after a launcher's magazine, target lock and barrel spin. Shoot() is
 * the way in: if ready_to_fire() agrees, it picks a spawn point, flashes, sends off the
 * projectiles, ejects a casing and plays a sound. update() works between shots: it finds or drops
 * the target that fire_missile() passes on, and refills an empty magazine. The two meet in Ammo,
 * target and torqueTemp, and the timers hold moments of now(), not remaining seconds.
 */
#include "player/WeaponLauncher.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"
#include "mission/InGameGUI.h"
#include "mission/enemy_spawner.h"
#include "player/AimLayers.h"
#include "player/DamageBase.h"
#include "player/player_bullet_mover.h"

namespace game {

FARSHOT_REGISTER(WeaponLauncher) {
  c.field<&Self::MissileOuter>("MissileOuter");
  c.field<&Self::Missile>("Missile");
  c.field<&Self::FireRate>("FireRate");
  c.field<&Self::Spread>("Spread");
  c.field<&Self::ForceShoot>("ForceShoot");
  c.field<&Self::NumBullet>("NumBullet");
  c.field<&Self::Ammo>("Ammo");
  c.field<&Self::AmmoMax>("AmmoMax");
  c.field<&Self::InfinityAmmo>("InfinityAmmo");
  c.field<&Self::ReloadTime>("ReloadTime");
  c.field<&Self::DistanceLock>("DistanceLock");
  c.field<&Self::TimeToLock>("TimeToLock");
  c.field<&Self::AimDirection>("AimDirection");
  c.field<&Self::Seeker>("Seeker");
  c.field<&Self::Shell>("Shell");
  c.field<&Self::ShellLifeTime>("ShellLifeTime");
  c.field<&Self::ShellOuter>("ShellOuter");
  c.field<&Self::ShellOutForce>("ShellOutForce");
  c.field<&Self::Muzzle>("Muzzle");
  c.field<&Self::MuzzleLifeTime>("MuzzleLifeTime");
  c.field<&Self::SoundGun>("SoundGun");
  c.field<&Self::SoundReloading>("SoundReloading");
  c.field<&Self::SoundReloaded>("SoundReloaded");
  c.field<&Self::audio>("audio");
  c.field<&Self::timetolockcount>("timetolockcount");
  c.field<&Self::nextFireTime>("nextFireTime");
  c.field<&Self::reloadTimeTemp>("reloadTimeTemp");
  c.field<&Self::target>("target");
  c.field<&Self::torqueTemp>("torqueTemp");
  c.field<&Self::Reloading>("Reloading");
  c.field<&Self::ReloadingProcess>("ReloadingProcess");
  c.field<&Self::is_rocket_launcher>("is_rocket_launcher");
  c.field<&Self::rockets_remaining>("rockets_remaining");
  c.field<&Self::gui_script>("gui_script");
  c.field<&Self::player_bullet>("player_bullet");
  c.field<&Self::screen_width_mid>("screen_width_mid");
  c.field<&Self::screen_height_mid>("screen_height_mid");
  c.field<&Self::muzzle_waiter>("muzzle_waiter");
  c.field<&Self::shell_waiter>("shell_waiter");
  c.field<&Self::currentOuter>("currentOuter");
  c.handler<&Self::Shoot>("Shoot");
  c.handler<&Self::Unlock>("Unlock");
}

namespace {
using engine::Object;
using engine::Quat;
using engine::Vec3;

constexpr int kMuzzleEvery = 3;  // shots per muzzle flash
constexpr int kShellEvery = 4;   // shots per ejected casing

// The entry of a point list for index i (wrapping), or null.
Object* point_at(const std::vector<engine::Ref<Object>>& list, int i) {
  // The index wraps: 5 in a list of 3 gives entry 2. The empty check must come first, since a
  // remainder by zero is undefined.
  return list.empty() ? nullptr : list[static_cast<std::size_t>(i) % list.size()].get();
}
}  // namespace

// ---- creation and frame tick ------------------------------------------------

void WeaponLauncher::start() {
  // Without an owner from data the top of the launcher's own hierarchy counts as the shooter;
  // projectiles get it as their Owner.
  if (!Owner) Owner = object().root();
  if (!audio) audio = object().get<engine::AudioSource>();
  if (!audio) audio = object().add<engine::AudioSource>();
  if (is_rocket_launcher) {
    Object* hud = engine::find_with_tag(tags::kInGameGui);
    gui_script = hud ? hud->get<InGameGUI>() : nullptr;
    // Replaces any count given in data. The limit is read only here, so it must be set before this
    // start() runs.
    rockets_remaining = enemy_spawner::max_rockets;
    if (gui_script) gui_script->rocket_remaining = rockets_remaining;
  }
  screen_width_mid = static_cast<float>(engine::screen::width()) / 2;
  screen_height_mid = static_cast<float>(engine::screen::height()) / 2;
}

bool WeaponLauncher::paused() const { return gui_script && gui_script->Mode != 0; }

void WeaponLauncher::update() {
  if (paused()) return;
  spin_barrel();
  // The order matters: the search tests only the angle, and check_lock() then drops a target that
  // is too far away in the same frame, before a shot can use it.
  if (Seeker) search_target();
  if (target) check_lock();
  reload();
}

void WeaponLauncher::spin_barrel() {
  if (!TorqueObject) return;
  const float dt = engine::time().delta_time();
  TorqueObject->rotate(torqueTemp * dt);
  // Fades the spin by a share of what is left: a 0.02 s frame takes off 2 %. Each shot sets it
  // back to full.
  torqueTemp = engine::lerp(torqueTemp, engine::vec::zero, dt);
}

void WeaponLauncher::search_target() {
  // Unlock() stamps timetolockcount, so after a lost lock the search waits more than TimeToLock
  // seconds. It also runs while a target is held, so another may take its place.
  if (timetolockcount + TimeToLock >= now()) return;
  for (engine::Tag tag : TargetTag)
    for (Object* o : engine::find_all_with_tag(tag))
      if (facing(*o) >= AimDirection) target = o;  // the last one found wins
}

void WeaponLauncher::check_lock() {
  // Facing exactly at AimDirection is enough to be found but not to be kept.
  if (engine::distance(target->position(), object().position()) > DistanceLock || facing(*target) <= AimDirection)
    Unlock();
}

void WeaponLauncher::reload() {
  // An endless magazine never runs dry, so it never reloads (nor drops its lock).
  if (InfinityAmmo) return;
  // The Reloading flag lets this block run once per empty magazine; otherwise the start time would
  // move on every frame and the reload would never end.
  if (!Reloading && Ammo < 1) {
    Unlock();
    Reloading = true;
    reloadTimeTemp = now();
    play(SoundReloading);
  }
  if (!Reloading) return;
  // The share still to go: a reload of 4 s begun at 10 s stands at (4 + 10 - 11) / 4 = 0.75 at 11
  // s and reaches 0 at 14 s.
  ReloadingProcess = (ReloadTime + reloadTimeTemp - now()) / ReloadTime;
  if (now() >= reloadTimeTemp + ReloadTime) {
    Reloading = false;
    play(SoundReloaded);
    Ammo = AmmoMax;
  }
}

void WeaponLauncher::Unlock() {
  timetolockcount = now();
  target = nullptr;
}

// ---- firing -------------------------------------------------------------------

bool WeaponLauncher::ready_to_fire() {
  if (is_rocket_launcher && rockets_remaining <= 0) return false;
  // Puts one round back before each test and Shoot() takes it off again, so an endless magazine
  // swings between 1 and 0.
  if (InfinityAmmo) Ammo = 1;
  if (Ammo < 1) return false;
  // Shoot() leaves nextFireTime one FireRate after the shot, and this adds another: with 0.1, a
  // shot at 10 s allows the next from 10.2 s.
  return now() >= nextFireTime + FireRate;
}

void WeaponLauncher::Shoot() {
  if (!ready_to_fire()) return;
  if (is_rocket_launcher) {
    // Rockets are counted apart from Ammo: a reload refills the magazine but not this count. One
    // call costs one rocket and one round, whatever NumBullet is.
    --rockets_remaining;
    if (gui_script) gui_script->rocket_remaining = rockets_remaining;
  }
  nextFireTime = now();
  torqueTemp = TorqueSpeedAxis;
  --Ammo;
  Vec3 position;
  Quat rotation;
  // Fetched once per shot, because the call also moves currentOuter on; the flash and all
  // projectiles of the shot share this place.
  next_spawn_point(position, rotation);
  flash(position, rotation);
  // Missile must be set even where player_bullet is what gets fired, since the loop tests it.
  for (int i = 0; i < NumBullet && Missile; ++i) fire_projectile(position, rotation);
  eject_shell();
  if (!SoundGun.empty()) play(SoundGun[engine::random().range(0, static_cast<int>(SoundGun.size()) - 1)]);
  nextFireTime += FireRate;
}

void WeaponLauncher::next_spawn_point(Vec3& position, Quat& rotation) {
  const Object* from = &object();
  if (!MissileOuter.empty()) {
    if (Object* outer = point_at(MissileOuter, currentOuter)) from = outer;
    // Three points are used in the order 0, 1, 2, 0. An entry that holds no object takes its turn
    // too, with the launcher itself as the place.
    currentOuter = (currentOuter + 1) % static_cast<int>(MissileOuter.size());
  }
  position = from->position();
  rotation = from->rotation();
}

void WeaponLauncher::flash(const Vec3& position, const Quat& rotation) {
  // The counter stands still while no Muzzle is set. After a reset, counts 1 and 2 return here and
  // 3 flashes.
  if (!Muzzle || ++muzzle_waiter < kMuzzleEvery) return;
  muzzle_waiter = 0;
  Object* holder = point_at(MissileOuter, currentOuter);
  Object* fire = engine::instantiate(Muzzle, position, rotation, holder ? holder : &object());
  engine::destroy(fire, MuzzleLifeTime);
}

void WeaponLauncher::fire_projectile(const Vec3& position, const Quat& rotation) {
  auto& rng = engine::random();
  const Vec3 spread{rng.range(-Spread, Spread), rng.range(-Spread, Spread), rng.range(-Spread, Spread)};
  // Spread counts in hundredths: 5 shifts each axis by at most 0.05. Only missiles take this
  // direction; a player bullet goes to the exact aim point.
  const Vec3 direction = object().forward() + spread / 100.f;
  if (!is_rocket_launcher && player_bullet) {
    fire_player_bullet(position, rotation, aim_point());
  } else {
    fire_missile(position, rotation, direction);
  }
}

Vec3 WeaponLauncher::aim_point() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return engine::vec::zero;
  const engine::Ray ray = cam->screen_point_to_ray({screen_width_mid, screen_height_mid});
  auto hit = engine::physics::raycast(ray.origin, ray.direction * kAimRayScale, kAimRayLength, aim_ray_layers());
  // Zero stands for no camera or no hit, and fire_player_bullet() tests for that same value, so
  // the two must change together.
  return hit ? hit->point : engine::vec::zero;
}

// The copy gets a point and no target object: it flies there and delivers
// nothing, and its own time limit removes it.
void WeaponLauncher::fire_player_bullet(const Vec3& position, const Quat& rotation, const Vec3& aim) {
  Object* bullet = engine::instantiate(player_bullet, position, rotation);
  auto* mover = bullet ? bullet->get<player_bullet_mover>() : nullptr;
  if (!mover) return;
  if (!engine::same_point(aim, engine::vec::zero)) {
    mover->target = aim;
  } else {
    Object* cam = main_camera_object();
    // With nothing hit the bullet still needs somewhere to go: a point kMissDistance along the
    // launcher's forward, measured from the camera or, without one, from the launcher.
    mover->target = (cam ? cam->position() : object().position()) + object().forward() * kMissDistance;
  }
}

void WeaponLauncher::fire_missile(const Vec3& position, const Quat& rotation, const Vec3& direction) {
  Object* missile = engine::instantiate(Missile, position, rotation);
  if (!missile) return;
  if (auto* impact = missile->get<DamageBase>()) impact->Owner = Owner;
  if (auto* mover = missile->get<WeaponBase>()) {
    mover->Owner = Owner;
    mover->Target = target;
  }
  // Replaces the spawn point's rotation. A mover that flies along its forward gets the spread only
  // through this turn.
  missile->set_rotation(engine::look_rotation(direction));
  // The launcher's own flag decides on the push; a projectile built on WeaponBase has a separate
  // one for its flight.
  if (!RigidbodyProjectile) return;
  auto* body = missile->get<engine::Rigidbody>();
  if (!body) return;
  // The shooter's velocity goes in before the force, so a shot from a moving vehicle starts with
  // the vehicle's speed.
  if (auto* owner_body = Owner ? Owner->get<engine::Rigidbody>() : nullptr) body->set_velocity(owner_body->velocity());
  body->add_force(direction * ForceShoot);
}

void WeaponLauncher::eject_shell() {
  // Counts as flash() does, but lets every fourth shot through.
  if (!Shell || ++shell_waiter < kShellEvery) return;
  shell_waiter = 0;
  const Object* from = point_at(ShellOuter, currentOuter);
  if (!from) from = &object();
  Object* shell = engine::instantiate(Shell, from->position(), engine::random().rotation());
  engine::destroy(shell, ShellLifeTime);
  // Pushed along the outlet's forward, as the casing's own rotation is random.
  if (auto* body = shell->get<engine::Rigidbody>())
    body->add_force(from->forward() * static_cast<float>(ShellOutForce));
}

void WeaponLauncher::play(const engine::AudioClip& clip) {
  // Mute is read at each sound, so a changed setting holds from the next one on.
  if (clip && audio && !GameManager1::isSoundMute) audio->play_one_shot(clip);
}

}  // namespace game
