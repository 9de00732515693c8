#pragma once
// Firing and attack positions with their lock table (on the objects tagged
// "dest_pos" and "dest_pos_active"), and the attack points per spawn id.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "mission/PositionLocks.h"
#include "mission/class_of_trans.h"

namespace game {

class dest_positions : public engine::Component {
  FARSHOT_COMPONENT(dest_positions, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> dest_pos;
  std::vector<bool> pos_free_lock_fired;
  int counter_fired = 0;
  std::vector<engine::Ref<class_of_trans>> array_class_of_trans;

  void start() override { pos_free_lock_fired.assign(dest_pos.size(), false); }

  // Grants a position by calling mover.set_next_firing_pos_for_firing(position, index).
  template <class Mover>
  void get_random_position_for_firing(Mover& mover, int held) {
    if (pos_free_lock_fired.size() != dest_pos.size()) pos_free_lock_fired.resize(dest_pos.size(), false);
    int i = PositionLocks::grant(pos_free_lock_fired, held, counter_fired);
    if (i >= 0) mover.set_next_firing_pos_for_firing(dest_pos[i].get(), i);
  }

  // The attack points of spawn id i; empty when the level has none.
  std::vector<engine::Object*> attack_points(int spawn_id) const;
};

}  // namespace game
