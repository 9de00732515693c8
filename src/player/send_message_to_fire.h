#pragma once
// An empty marker on the mounted weapon's fire button; it has no behaviour.
#include "engine/scene/ClassBuilder.h"

namespace game {

class send_message_to_fire : public engine::Component {
  FARSHOT_COMPONENT(send_message_to_fire, engine::Component)
};

}  // namespace game
