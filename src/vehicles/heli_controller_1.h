#pragma once
// The armed helicopter: a heli_controller whose gun (an enemy_weapon_controller
// object) opens fire at start whatever the range, and whose own path points
// are removed when it is destroyed.
#include "vehicles/heli_controller.h"

namespace game {

class heli_controller_1 : public heli_controller {
  FARSHOT_COMPONENT(heli_controller_1, heli_controller)
 public:
  engine::Ref<engine::Object> weapon;
  engine::Ref<engine::Object> wandering_points_to_destroy;

  void start() override;

 protected:
  void before_destruction() override;
};

}  // namespace game
