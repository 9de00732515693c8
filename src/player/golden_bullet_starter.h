#pragma once
// Launches the golden bullet: the barrel and muzzle flash stay behind where
// they were, the flight and its sounds begin.
#include "engine/scene/ClassBuilder.h"

namespace game {

class golden_bullet_starter : public engine::Component {
  FARSHOT_COMPONENT(golden_bullet_starter, engine::Component)
 public:
  engine::Ref<engine::Object> barrel_obj;
  engine::Ref<engine::Object> start_point, end;  // "start" in data
  engine::Ref<engine::Object> muzzle;
  float speed = 20;
  bool reached = false;

  void reached_at_point();

  void on_enable() override;
  void start() override;
  void update() override;
};

}  // namespace game
