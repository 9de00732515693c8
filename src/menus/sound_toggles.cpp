/*
 * Turns four button clicks into mute flags for GameManager1, where the sense is reversed: on
 * passes false and off passes true. Music and effects are switched separately, and no state is
 * kept here.
 */
#include "menus/sound_toggles.h"

#include "menus/GameManager1.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(sound_toggles) {
  c.handler<&Self::music_clicked_on>("music_clicked_on");
  c.handler<&Self::music_clicked_off>("music_clicked_off");
  c.handler<&Self::sound_clicked_on>("sound_clicked_on");
  c.handler<&Self::sound_clicked_off>("sound_clicked_off");
}

void sound_toggles::music_clicked_on() {
  menu_ui::click();
  GameManager1::set_music_mute(false);
}

void sound_toggles::music_clicked_off() {
  menu_ui::click();
  GameManager1::set_music_mute(true);
}

void sound_toggles::sound_clicked_on() {
  menu_ui::click();
  GameManager1::set_sound_mute(false);
}

void sound_toggles::sound_clicked_off() {
  // The click is requested before the mute is set, while the effects are still as the player left
  // them.
  menu_ui::click();
  GameManager1::set_sound_mute(true);
}

}  // namespace game
