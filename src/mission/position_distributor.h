#pragma once
// Hands a free wander position to a soldier and locks it while the soldier
// holds it (on the object tagged "dest_wand").
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "mission/PositionLocks.h"

namespace game {

class position_distributor : public engine::Component {
  FARSHOT_COMPONENT(position_distributor, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> wandering_pos;
  std::vector<bool> pos_free_lock_wand;
  int counter_wand = 0;

  void start() override { pos_free_lock_wand.assign(wandering_pos.size(), false); }

  // Grants a position by calling mover.set_next_firing_pos(position, index)
  // before it returns; held is the index the mover holds, or -1.
  template <class Mover>
  void get_random_position(Mover& mover, int held) {
    if (pos_free_lock_wand.size() != wandering_pos.size()) pos_free_lock_wand.resize(wandering_pos.size(), false);
    int i = PositionLocks::grant(pos_free_lock_wand, held, counter_wand);
    if (i >= 0) mover.set_next_firing_pos(wandering_pos[i].get(), i);
  }
};

}  // namespace game
