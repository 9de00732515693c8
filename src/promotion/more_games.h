#pragma once
// The more-games panel: each opening shows the next of its panels. The
// counter is shared by every instance and lasts for the run.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class more_games : public engine::Component {
  FARSHOT_COMPONENT(more_games, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> games_panels;
  static inline int counter = 0;

  void start() override;
  void on_enable() override;
  void disbable_all_games_panels();
  void show_next_panel();

 private:
  bool started_once_ = false;
};

}  // namespace game
