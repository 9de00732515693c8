#pragma once
// Releases soldier groups already placed in a level, one group each time the
// player's ride reaches a point that shows enemies, and places the level's
// towers (on the level environment, tagged "env"). The mission's waves are
// complete once these groups and the wave spawner's waves are all out.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class Wave_manager : public engine::Component {
  FARSHOT_COMPONENT(Wave_manager, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> wave;
  std::vector<engine::Template> tower;
  std::vector<engine::Ref<engine::Object>> tower_pos;
  std::vector<engine::Ref<engine::Object>> level_fail_gizmo;
  engine::Ref<engine::Object> player;
  int wave_count = 0;
  int gizmo_counter = 0;
  bool have_wave = true;

  void start() override;
  void show_enemy();
  void enable_next_wave();

  bool all_groups_shown() const { return wave_count >= static_cast<int>(wave.size()); }
  // The level environment's groups have all been shown (true without a wave manager).
  static bool level_groups_out();
};

}  // namespace game
