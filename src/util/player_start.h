#pragma once
// Marks where the player stands; read by position, no behaviour of its own.
#include "engine/scene/ClassBuilder.h"

namespace game {

class player_start : public engine::Component {
  FARSHOT_COMPONENT(player_start, engine::Component)
};

}  // namespace game
