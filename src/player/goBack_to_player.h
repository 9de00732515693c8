#pragma once
// The golden bullet's camera flying back to the player after the hit; on
// arrival the golden bullet is over and the enemies move again.
#include "engine/scene/ClassBuilder.h"

namespace game {

class goBack_to_player : public engine::Component {
  FARSHOT_COMPONENT(goBack_to_player, engine::Component)
 public:
  bool start_going_back = false;
  float speed = 300;
  engine::Ref<engine::Object> target_obj;
  engine::Ref<engine::Object> player_trans;

  static constexpr float kArrivalDistance = 5;

  void start_backing(engine::Object* target);
  void start() override;
  void update() override;
};

}  // namespace game
