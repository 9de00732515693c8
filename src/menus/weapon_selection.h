#pragma once
// The weapon screen: a row of weapon views, one shown at a time, numbered
// from 1 (view 0 is no weapon). Browsing changes only the shown weapon;
// buying, the equip button and next equip it.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class weapon_selection : public engine::Component {
  FARSHOT_COMPONENT(weapon_selection, engine::Component)
 public:
  static inline bool is_weapon_selection = false;

  int total_weapons = 3;
  int current_weapon = 0;
  std::vector<engine::Ref<engine::Object>> guns;
  engine::Ref<engine::Object> not_enough_coinobj, main_menu_panel, upgrade_panel;

  void on_enable() override;

  void activate_weapon();
  void disable_all();
  void next_weapon_btn_click(int no);
  void prev_weapon_btn_click();
  // coins_req: the object whose label shows the price.
  void buy_weapon(engine::Object* coins_req);
  void set_game_data_values();
  void next_pressed();
  void back_pressed();
  void upgrade_weapon(int num);
  void show_total_coins();

 private:
  void show_view(int i, bool shown);
};

}  // namespace game
