#pragma once
// The layers the mounted weapons' aim rays look through: the player's own
// colliders and weapons (8) and missiles in flight (15, the rocket layer that
// a parked helicopter's heli_destroy_trigger listens for).
#include "engine/physics/Physics.h"

namespace game {

inline constexpr int kPlayerLayer = 8;
inline constexpr int kRocketLayer = 15;

constexpr engine::physics::LayerMask aim_ray_layers() {
  return engine::physics::all_layers_except(kPlayerLayer) & engine::physics::all_layers_except(kRocketLayer);
}

}  // namespace game
