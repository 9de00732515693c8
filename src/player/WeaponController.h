#pragma once
// The two-weapon mount: fires the selected weapon while a finger is on the
// fire button (once per finger and frame), key F or, with the pointer locked,
// the fire action's button is held; switches weapons on the next-weapon keys
// or a touch on the switch picture, and turns the HUD's crosshair red while
// the screen centre is on an enemy. Holds fire while the mission is not running or the HUD forbids
// it; a scene without a HUD counts as running.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class InGameGUI;

class WeaponController : public engine::Component {
  FARSHOT_COMPONENT(WeaponController, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> weapon_models;
  std::vector<engine::Ref<engine::Object>> WeaponLists;
  int CurrentWeapon = 1;
  engine::Ref<engine::ScreenTexture> fire_btn;
  engine::Ref<engine::ScreenTexture> change_weapon;
  std::vector<engine::Sprite> change_btn_texs;
  engine::Ref<InGameGUI> gui_script;
  engine::Vec3 raycasting_screen_vector{0.f};
  bool play_anim = false;  // the mount is swinging into place: touches do not fire

  // Weapon 1 aims through the crosshair; weapon 0 fires without one.
  static constexpr int kCrosshairWeapon = 1;

  void awake() override;
  void update() override;

  void LaunchWeapon();

 private:
  bool running() const;
  void update_crosshair();
  void fire_from_touches();
  void switch_weapon();
  void show_current_model();
};

}  // namespace game
