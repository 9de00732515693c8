#pragma once
// Calls the level's next group in (Wave_manager's enable_next_wave, on the
// same object) whenever the battlefield has thinned out: once at most
// `min_enemies` soldiers and vehicles are left for `delay` seconds of play.
// On an advance that moves the player on to the next stand point; on a ride
// it also speeds the ride up until its next interjection point.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class InGameGUI;
class Wave_manager;

class wave_caller : public engine::Component {
  FARSHOT_COMPONENT(wave_caller, engine::Component)
 public:
  int min_enemies = 1;
  float delay = 2;
  float thin_for = 0;  // seconds of play the field has been thin

  void start() override;
  void update() override;

 private:
  engine::Ref<Wave_manager> waves_;
  engine::Ref<InGameGUI> hud_;
};

}  // namespace game
