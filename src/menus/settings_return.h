#pragma once
// The settings screen opened over another panel (the mission's pause panel):
// open_over hides that panel and shows the screen; back_pressed hides the
// screen and shows the panel again. (The main menu's own handlers open and
// close it there.)
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class settings_return : public engine::Component {
  FARSHOT_COMPONENT(settings_return, engine::Component)
 public:
  engine::Ref<engine::Object> prev_panel;

  void open_over(engine::Object* panel);
  void back_pressed();
};

}  // namespace game
