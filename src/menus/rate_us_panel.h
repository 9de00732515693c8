#pragma once
// The rate-us pop-up, in the menu (rate, then quit) and in the mission
// (rate once and never be asked again).
#include "engine/scene/ClassBuilder.h"

namespace game {

class rate_us_panel : public engine::Component {
  FARSHOT_COMPONENT(rate_us_panel, engine::Component)
 public:
  static inline bool is_rate_us = false;  // a pop-up is open

  void on_enable() override { is_rate_us = true; }
  void rate_us_pressed();
  void close_main_menu_pressed();
  void rate_us_ingame_pressed();
  void close_ingame_pressed();

 private:
  void open_rate_us_link();
};

}  // namespace game
