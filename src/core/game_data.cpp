/*
 * Registers the three level numbers as scene fields, while the equipped weapon goes through one
 * stored key that getter and setter share.
 */
#include "core/game_data.h"

#include "core/PrefKeys.h"

namespace game {

FARSHOT_REGISTER(game_data) {
  c.field<&Self::ist_clip_size>("ist_clip_size");
  c.field<&Self::ist_damage>("ist_damage");
  c.field<&Self::zoom>("zoom");
}

int game_data::ist_weapon_no() const {
  write_default(keys::weapon_sel_1, 0);
  return get(keys::weapon_sel_1);
}

void game_data::set_ist_weapon_no(int weapon) { set(keys::weapon_sel_1, weapon); }

}  // namespace game
