#pragma once
// The music and sound toggles of a settings screen outside the main menu
// (the mission's): the same handlers as the main menu's, storing the choice
// and putting it in force.
#include "engine/scene/ClassBuilder.h"

namespace game {

class sound_toggles : public engine::Component {
  FARSHOT_COMPONENT(sound_toggles, engine::Component)
 public:
  void music_clicked_on();
  void music_clicked_off();
  void sound_clicked_on();
  void sound_clicked_off();
};

}  // namespace game
