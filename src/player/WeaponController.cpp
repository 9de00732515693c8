/*
 * Turns touches, keys and the mouse button into shots and weapon switches. CurrentWeapon is the
 * index they share: it picks the launcher to fire, the model shown, the switch picture and whether
 * the crosshair is up. update() does nothing unless running() allows it. Shots go through
 * LaunchWeapon(), which only asks the launcher to shoot; ammunition and rate of fire are decided
 * there.
 */
#include "player/WeaponController.h"

#include "core/ControlBindings.h"
#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenTexture.h"
#include "mission/InGameGUI.h"
#include "player/AimLayers.h"
#include "player/WeaponLauncher.h"

namespace game {

FARSHOT_REGISTER(WeaponController) {
  c.field<&Self::weapon_models>("weapon_models");
  c.field<&Self::WeaponLists>("WeaponLists");
  c.field<&Self::CurrentWeapon>("CurrentWeapon");
  c.field<&Self::fire_btn>("fire_btn");
  c.field<&Self::change_weapon>("change_weapon");
  c.field<&Self::change_btn_texs>("change_btn_texs");
  c.field<&Self::gui_script>("gui_script");
  c.field<&Self::raycasting_screen_vector>("raycasting_screen_vector");
  c.field<&Self::play_anim>("play_anim");
  c.handler<&Self::LaunchWeapon>("LaunchWeapon");
}

namespace {
constexpr int kWeaponCount = 2;
constexpr float kRayScale = 1000;
constexpr float kRayLength = 1500;
}  // namespace

void WeaponController::awake() {
  // A button given in data wins: the player's own HUD has a "fire_btn" too.
  if (!fire_btn)
    if (engine::Object* btn = engine::world().find_object("fire_btn")) fire_btn = btn->get<engine::ScreenTexture>();
  // Overrides any index given in data, so the model shown has to be set after it.
  CurrentWeapon = kCrosshairWeapon;
  show_current_model();
  // play_anim starts false and is left alone here: the mount's start
  // animation may have woken first and suspended touch firing already.
  if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui)) gui_script = hud->get<InGameGUI>();
  if (gui_script) gui_script->should_show_crosshair = true;
  // Taken once, in pixels: a 1920 x 1080 screen gives (960, 540, 0).
  raycasting_screen_vector = {static_cast<float>(engine::screen::width()) / 2.f,
                              static_cast<float>(engine::screen::height()) / 2.f, 0};
}

bool WeaponController::running() const { return !gui_script || (gui_script->Mode == 0 && gui_script->can_fire); }

void WeaponController::update() {
  if (!running()) return;
  if (CurrentWeapon == kCrosshairWeapon) update_crosshair();
  // play_anim holds back the whole touch path, the switch picture included; the keys and the mouse
  // below still work.
  if (engine::input::touch_count() > 0 && !play_anim) fire_from_touches();
  // With the pointer locked the mouse fires the mount as it fires a gun; F
  // fires too. The next-weapon keys switch (G is the air strike's).
  const engine::ActionMap& keys = actions::bindings();
  // Asks for a shot on every frame the key or button is down; the launcher turns down those that
  // come too early.
  if (engine::input::key("f") || (engine::input::cursor_locked() && keys.held(actions::fire))) LaunchWeapon();
  if (keys.pressed(actions::next_weapon)) switch_weapon();
}

void WeaponController::update_crosshair() {
  if (!gui_script) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Ray ray = cam->screen_point_to_ray({raycasting_screen_vector.x, raycasting_screen_vector.y});
  auto hit = engine::physics::raycast(ray.origin, ray.direction * kRayScale, kRayLength, aim_ray_layers());
  const engine::Object* o = hit ? hit->object() : nullptr;
  // Written every frame while the crosshair weapon is selected, so the red clears as soon as the
  // ray meets something else or nothing.
  gui_script->red_cross_hair = o && (o->compare_tag(tags::kEnemy) || o->compare_tag(tags::kEnemySoldier));
}

void WeaponController::fire_from_touches() {
  engine::ScreenTexture* btn = fire_btn.get();
  engine::ScreenTexture* change = change_weapon.get();
  for (const engine::Touch& t : engine::input::touches()) {
    // Two fingers on the button ask twice in one frame; with a FireRate above zero the launcher
    // grants only the first.
    if (btn && btn->hit_test(t.position)) LaunchWeapon();
    // On a touch screen the switch picture is the next-weapon key.
    if (change && t.phase == engine::TouchPhase::began && change->hit_test(t.position)) switch_weapon();
  }
}

void WeaponController::switch_weapon() {
  // Wraps round: 0 goes to 1 and 1 back to 0.
  CurrentWeapon = (CurrentWeapon + 1) % kWeaponCount;
  show_current_model();
  // A missing picture leaves the old one showing; the weapon has changed all the same.
  if (change_weapon && CurrentWeapon < static_cast<int>(change_btn_texs.size()) && change_btn_texs[CurrentWeapon])
    change_weapon->texture = change_btn_texs[CurrentWeapon];
  if (gui_script) gui_script->should_show_crosshair = CurrentWeapon == kCrosshairWeapon;
}

void WeaponController::show_current_model() {
  // Shows the model at CurrentWeapon and hides the others. With fewer models than weapons, an
  // index past the end hides them all.
  for (std::size_t i = 0; i < weapon_models.size(); ++i)
    if (engine::Object* m = weapon_models[i].get()) m->set_active(static_cast<int>(i) == CurrentWeapon);
}

void WeaponController::LaunchWeapon() {
  // WeaponLists comes from data and may be shorter than kWeaponCount, so the index is checked
  // before use.
  if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) return;
  engine::Object* weapon = WeaponLists[CurrentWeapon].get();
  if (auto* launcher = weapon ? weapon->get<WeaponLauncher>() : nullptr) launcher->Shoot();
}

}  // namespace game
