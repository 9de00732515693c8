/*
 * Finds the player's input controller once at start and passes it a fire request in each frame the
 * button is held; on_press can also be called by name as a handler.
 */
#include "player/continous_clicked.h"

#include "core/Tags.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "player/FPSInputController.h"

namespace game {

FARSHOT_REGISTER(continous_clicked) { c.handler<&Self::on_press>("on_press"); }

void continous_clicked::start() {
  engine::Object* player = engine::find_with_tag(tags::kPlayer);
  if (!player) {
    engine::log::info("Player object is not found");
    return;
  }
  input_controller_script = player->get<FPSInputController>();
}

void continous_clicked::update() {
  const auto* button = object().get<engine::Button>();
  if (button && button->is_pressed()) on_press();
}

void continous_clicked::on_press() {
  // Without a player or its controller the reference stays null, and a press is only logged.
  if (input_controller_script) {
    input_controller_script->shoot_pressed();
  } else {
    engine::log::info("FPSInputController is not found on player");
  }
}

}  // namespace game
