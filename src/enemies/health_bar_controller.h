#pragma once
// A soldier's health bar: the foreground shrinks toward its left end as the
// health falls. A full bar is 100 health; more also shows full.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class health_bar_controller : public engine::Component {
  FARSHOT_COMPONENT(health_bar_controller, engine::Component)
 public:
  engine::Ref<engine::Object> fg_object;

  void change_health(int health);
};

}  // namespace game
