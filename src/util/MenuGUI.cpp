/*
 * Frees the cursor again in every update, so a lock set elsewhere does not last.
 */
#include "util/MenuGUI.h"

#include "engine/input/Input.h"

namespace game {

FARSHOT_REGISTER(MenuGUI) {}

void MenuGUI::update() { engine::input::set_cursor_locked(false); }

}  // namespace game
