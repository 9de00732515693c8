#pragma once
// One point list per spawn id: entry i is the route of the soldiers created
// at start point i.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "mission/class_of_trans.h"

namespace game {

class array_class_of_trans : public engine::Component {
  FARSHOT_COMPONENT(array_class_of_trans, engine::Component)
 public:
  std::vector<engine::Ref<class_of_trans>> class_of_trans_array;

  // The points of spawn id i; empty when the level has no route for it.
  std::vector<engine::Object*> route(int spawn_id) const;
};

}  // namespace game
