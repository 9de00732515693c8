/*
 * Finds a soldier route by spawn id through the lookup shared with the attack points.
 */
#include "mission/array_class_of_trans.h"

namespace game {

FARSHOT_REGISTER(array_class_of_trans) { c.field<&Self::class_of_trans_array>("class_of_trans_array"); }

std::vector<engine::Object*> array_class_of_trans::route(int spawn_id) const {
  return class_of_trans::entry(class_of_trans_array, spawn_id);
}

}  // namespace game
