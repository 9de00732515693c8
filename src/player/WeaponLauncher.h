#pragma once
// One weapon of a mount: fires missiles or bullets from its muzzle points in
// turn, counts its magazine and reloads, spins its barrel and, with Seeker,
// locks on to targets ahead of it. As the mission's missile launcher
// (is_rocket_launcher) it also spends the mission's rocket allowance and
// shows what is left on the HUD.
//
// Firing interval: a shot needs now >= nextFireTime + FireRate, and each shot
// leaves nextFireTime at its own time + FireRate, so shots are at least
// 2 x FireRate apart.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "player/WeaponBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class InGameGUI;

class WeaponLauncher : public WeaponBase {
  FARSHOT_COMPONENT(WeaponLauncher, WeaponBase)
 public:
  std::vector<engine::Ref<engine::Object>> MissileOuter;
  engine::Template Missile;
  float FireRate = 0.1f;
  float Spread = 1;  // hundredths per axis
  float ForceShoot = 8000;
  int NumBullet = 1;
  int Ammo = 10;
  int AmmoMax = 10;
  bool InfinityAmmo = false;
  float ReloadTime = 1;
  float DistanceLock = 200;
  float TimeToLock = 2;
  float AimDirection = 0.8f;  // minimum cosine between the forward and a target
  bool Seeker = false;
  engine::Template Shell;
  float ShellLifeTime = 4;
  std::vector<engine::Ref<engine::Object>> ShellOuter;
  int ShellOutForce = 300;
  engine::Template Muzzle;
  float MuzzleLifeTime = 0.02f;
  std::vector<engine::AudioClip> SoundGun;
  engine::AudioClip SoundReloading;
  engine::AudioClip SoundReloaded;
  engine::Ref<engine::AudioSource> audio;
  float timetolockcount = 0;
  float nextFireTime = 0;
  float reloadTimeTemp = 0;
  engine::Ref<engine::Object> target;
  engine::Vec3 torqueTemp{0.f};
  bool Reloading = false;
  float ReloadingProcess = 0;  // share of the reload still to go, 1 down to 0
  bool is_rocket_launcher = false;
  int rockets_remaining = 0;
  engine::Ref<InGameGUI> gui_script;
  engine::Template player_bullet;
  float screen_width_mid = 0;
  float screen_height_mid = 0;
  int muzzle_waiter = 0;
  int shell_waiter = 0;
  int currentOuter = 0;

  // Aim ray from the screen centre.
  static constexpr float kAimRayScale = 1000;
  static constexpr float kAimRayLength = 1500;
  // Where a shot that hits nothing is sent, ahead of the camera.
  static constexpr float kMissDistance = 150;

  void start() override;
  void update() override;

  void Shoot();
  void Unlock();

 private:
  bool ready_to_fire();
  void spin_barrel();
  void search_target();
  void check_lock();
  void reload();
  // The next muzzle point's position and rotation; moves on to the one after.
  void next_spawn_point(engine::Vec3& position, engine::Quat& rotation);
  void flash(const engine::Vec3& position, const engine::Quat& rotation);
  void fire_projectile(const engine::Vec3& position, const engine::Quat& rotation);
  void fire_player_bullet(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& aim);
  void fire_missile(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& direction);
  void eject_shell();
  engine::Vec3 aim_point() const;
  void play(const engine::AudioClip& clip);
  bool paused() const;
};

}  // namespace game
