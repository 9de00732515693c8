#pragma once
// The combat HUD's own readouts, on its root: the rounds ready and what is
// left before a reload, the reload indicator in FIRE's place while a reload
// hides FIRE, SCOPE and WEAPON, and the weapon in hand on the WEAPON button;
// at a mounted post, the mount's weapon in use.
// The combat canvas is drawn only while the mission is being played or about
// to start: pause, results and their panels show without it.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game {

class Gun;
class InGameGUI;
class WeaponController;

class combat_hud : public engine::Component {
  FARSHOT_COMPONENT(combat_hud, engine::Component)
 public:
  engine::Ref<engine::Text> rounds_text, reserve_text;
  engine::Ref<engine::Object> reload_indicator;
  engine::Ref<engine::Image> reload_progress, weapon_icon;
  // Sniper rifle, automatic rifle, machine gun, launcher.
  std::vector<engine::Sprite> weapon_sprites;

  void start() override;
  void late_update() override;

  // The readout of a gun: rounds ready to fire (an automatic weapon's
  // magazine, a rifle's loaded rounds, the launcher's loaded rocket) and what
  // follows them (the magazine's size, the rifle's rounds before its reload,
  // the rockets owned).
  static int rounds_ready(const Gun& g);
  static int reserve(const Gun& g);

 private:
  void show_gun(const Gun& g);
  void show_mount(const WeaponController& mount);

  engine::Ref<InGameGUI> hud_;
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace game
