#pragma once
// One list of points of a level, in scene order.
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace game {

class class_of_trans : public engine::Component {
  FARSHOT_COMPONENT(class_of_trans, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> trasn;

  // The points that still exist.
  std::vector<engine::Object*> points() const;
  // The points of entry i of a list of lists; empty when there is no entry.
  static std::vector<engine::Object*> entry(const std::vector<engine::Ref<class_of_trans>>& lists, int i);
};

}  // namespace game
