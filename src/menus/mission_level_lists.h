#pragma once
// The level lists of the missions, one list per mission: whenever enabled it
// shows the list of the mission chosen on the mission panel and hides the
// others, so that each level button carries its own level number.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class mission_level_lists : public engine::Component {
  FARSHOT_COMPONENT(mission_level_lists, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> lists;  // by mission, from 0

  void on_enable() override;
};

}  // namespace game
