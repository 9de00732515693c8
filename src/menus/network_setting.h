#pragma once
// The network row of the settings: ON lets the game look up the country,
// fetch its promotional link and open web pages; OFF stops all of it. The
// marks show which is in force.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class network_setting : public engine::Component {
  FARSHOT_COMPONENT(network_setting, engine::Component)
 public:
  engine::Ref<engine::Object> on_mark;
  engine::Ref<engine::Object> off_mark;

  void on_enable() override;
  void turn_network_on();
  void turn_network_off();

 private:
  void show_state();
};

}  // namespace game
