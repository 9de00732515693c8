#pragma once
// Joins its object to the player's vehicle (the object tagged "player_heli")
// at start, keeping its local placement: what a battlefield places this way
// (a helicopter cabin, a boat's hull) rides along with the player.
#include "engine/scene/ClassBuilder.h"

namespace game {

class go_into_heli : public engine::Component {
  FARSHOT_COMPONENT(go_into_heli, engine::Component)
 public:
  void start() override;
};

}  // namespace game
