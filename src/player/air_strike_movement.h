#pragma once
// The air strike's jet: it crosses the battlefield over the player, and on
// its run every vehicle is hit and every soldier dies, one after another.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

class air_strike_movement : public engine::Component {
  FARSHOT_COMPONENT(air_strike_movement, engine::Component)
 public:
  engine::Ref<engine::Object> player_trans;
  engine::Vec3 start_pos{0.f};
  engine::Vec3 final_pos{0.f};
  bool can_move = false;
  bool call_destruction = false;

  void start() override;
  void update() override;
  void make_runable();
  engine::Routine destroy_all_enemies();
};

}  // namespace game
