#pragma once
// Frames the target the mount's missile launcher has locked on to: four bars
// (screen textures) drawn round the target's place on the screen while the
// launcher is the mount's current weapon and holds a lock.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class WeaponController;
class WeaponLauncher;

class missile_lock_marker : public engine::Component {
  FARSHOT_COMPONENT(missile_lock_marker, engine::Component)
 public:
  engine::Ref<WeaponController> controller;
  engine::Ref<WeaponLauncher> launcher;
  int weapon_index = 0;  // the launcher's place in the mount's weapon list
  // Left, right, bottom and top bars of the frame.
  std::vector<engine::Ref<engine::ScreenTexture>> bars;
  float size = 70;      // pixels across the frame
  float thickness = 4;  // pixels

  void late_update() override;

  // The frame is on the screen.
  bool shown() const { return shown_; }

 private:
  void show(bool on);
  bool shown_ = false;
};

}  // namespace game
