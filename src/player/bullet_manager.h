#pragma once
// Decides when a shot becomes a golden bullet: exactly one enemy soldier left.
#include <string>

#include "core/Singleton.h"
#include "core/Tags.h"

namespace game {

class bullet_manager : public Singleton<bullet_manager> {
  FARSHOT_COMPONENT(bullet_manager, Singleton<bullet_manager>)
 public:
  static bullet_manager* Instance() { return mInstance(); }

  float bullet_damage_capacity = 100;
  bool is_sound_on = true;
  engine::Tag enemy_tag = tags::kEnemySoldier;

  bool should_golden_bullet() const;
  // A tag by its text; an unknown one is reported and changes nothing.
  void set_enemy_tag(const std::string& tag);
  void set_bullet_damage_capacity(float v) { bullet_damage_capacity = v; }
};

}  // namespace game
