#pragma once
// An empty marker some scene objects carry; it has no behaviour.
#include "engine/scene/ClassBuilder.h"

namespace game {

class NewBehaviourScript : public engine::Component {
  FARSHOT_COMPONENT(NewBehaviourScript, engine::Component)
};

}  // namespace game
