#pragma once
// The weapon holder on the player: keeps the weapons, shows the equipped one
// (the weapon number of game_data indexes Guns) and forwards the fire, zoom
// and reload input to it.
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace engine {
class Camera;
}

namespace game {

class Gun;

class GunHanddle : public engine::Component {
  FARSHOT_COMPONENT(GunHanddle, engine::Component)
 public:
  engine::Ref<engine::Camera> FPScamera;
  std::vector<engine::Ref<Gun>> Guns;
  int GunIndex = 0;
  engine::Ref<Gun> CurrentGun;
  int temp = 0;

  void Shoot();
  void Zoom();
  void Reload();
  void ZoomAdjust(int d);
  void HoldBreath(int n);
  // The next weapon the player owns, round the list.
  void SwitchGun();
  void SwitchGun(int i);
  void hide_gun();
  void Hide(engine::Object*, bool) {}

  void start() override;

 private:
  // Entry i is the player's: a fresh install's rifle, the launcher, or bought.
  bool owned(int i) const;
  void switch_message(const engine::Value& v);
};

}  // namespace game
