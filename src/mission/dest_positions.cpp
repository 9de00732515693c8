/*
 * Looks up attack points by spawn id. The lock table is not registered here; start() sizes it from
 * dest_pos, all unlocked.
 */
#include "mission/dest_positions.h"

namespace game {

FARSHOT_REGISTER(dest_positions) {
  c.field<&Self::dest_pos>("dest_pos");
  c.field<&Self::counter_fired>("counter_fired");
  c.field<&Self::array_class_of_trans>("array_class_of_trans");
}

std::vector<engine::Object*> dest_positions::attack_points(int spawn_id) const {
  return class_of_trans::entry(array_class_of_trans, spawn_id);
}

}  // namespace game
