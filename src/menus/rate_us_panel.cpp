/*
 * Handles the buttons of the rating pop-up. The shared is_rate_us flag goes up when the panel is
 * enabled and down in the handlers that hide it. Both menu handlers end by quitting the game,
 * while the mission ones just close the panel; of the two rating buttons, the mission's alone
 * stores that it was pressed.
 */
#include "menus/rate_us_panel.h"

#include "core/PrefKeys.h"
#include "engine/base/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(rate_us_panel) {
  c.handler<&Self::rate_us_pressed>("rate_us_pressed");
  c.handler<&Self::close_main_menu_pressed>("close_main_menu_pressed");
  c.handler<&Self::rate_us_ingame_pressed>("rate_us_ingame_pressed");
  c.handler<&Self::close_ingame_pressed>("close_ingame_pressed");
}

void rate_us_panel::open_rate_us_link() {
  // With no links component the request is dropped, and the calling handler still goes on to close
  // the panel.
  if (auto* promo = engine::world().find_component<links>())
    promo->object().send_message("open_rate_us_link", {}, engine::Send::dont_require_receiver);
}

void rate_us_panel::rate_us_pressed() {
  open_rate_us_link();
  is_rate_us = false;
  object().set_active(false);
  engine::application::quit();
}

void rate_us_panel::close_main_menu_pressed() { engine::application::quit(); }

void rate_us_panel::rate_us_ingame_pressed() {
  open_rate_us_link();
  is_rate_us = false;
  set(keys::rate_us_pressed, 1);
  object().set_active(false);
}

void rate_us_panel::close_ingame_pressed() {
  // The flag is static and hiding the object does not change it, so without this line it would go
  // on reporting an open pop-up.
  is_rate_us = false;
  object().set_active(false);
}

}  // namespace game
