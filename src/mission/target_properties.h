#pragma once
// What a firing position offers: low cover to crouch behind, or a pillar to
// step out from.
#include "engine/scene/ClassBuilder.h"

namespace game {

class target_properties : public engine::Component {
  FARSHOT_COMPONENT(target_properties, engine::Component)
 public:
  bool is_blocker = false;
  bool is_pillar = false;
  engine::Ref<engine::Object> pillar_new_destination;

  engine::Object* get_pillar_new_destination() const { return pillar_new_destination.get(); }
};

}  // namespace game
