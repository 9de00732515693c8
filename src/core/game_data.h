#pragma once
// The persistent object that carries the chosen weapon and its upgrade
// levels from the menu into the mission scene.
#include "core/Singleton.h"

namespace game {

class game_data : public Singleton<game_data> {
  FARSHOT_COMPONENT(game_data, Singleton<game_data>)
 public:
  static game_data* Instance() { return mInstance(); }

  // The equipped weapon, kept under "weapon_sel_1"; 0 means none chosen yet.
  int ist_weapon_no() const;
  void set_ist_weapon_no(int weapon);

  int ist_clip_size = 1;
  int ist_damage = 1;
  int zoom = 1;
  static inline bool is_game_end = false;
};

}  // namespace game
