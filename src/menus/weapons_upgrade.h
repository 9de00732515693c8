#pragma once
// The upgrade screen: one weapon's view with its upgrade bars. Its object is
// named "Weapon_Upgrade" directly under the scene root, where the bars find it.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class weapons_upgrade : public engine::Component {
  FARSHOT_COMPONENT(weapons_upgrade, engine::Component)
 public:
  static inline bool is_weapon_selection = false;

  int current_weapon = 0;
  std::vector<engine::Ref<engine::Object>> guns;
  engine::Ref<engine::Object> weapons_selection_panel;

  void on_enable() override;

  void activate_weapon(int num);
  void disable_all();
  void show_total_coins();
  void back_pressed();
};

}  // namespace game
