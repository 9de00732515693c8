/*
 * Fills the label once, at start, from the zoom held in game_data; a zoom of 3 reads "30X", and a
 * later change is not followed.
 */
#include "menus/test.h"

#include <string>

#include "core/game_data.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(test) {
  c.field<&Self::zoom_level_text>("zoom_level_text");
  c.handler<&Self::onlick_more_games>("onlick_more_games");
  c.handler<&Self::open_more_games1>("open_more_games1");
}

void test::start() {
  if (zoom_level_text) zoom_level_text->text = std::to_string(game_data::Instance()->zoom * 10) + "X";
}

}  // namespace game
