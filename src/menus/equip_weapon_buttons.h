#pragma once
// A card's equip button: "equipped" and the play button show only on the
// card of the equipped weapon.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class equip_weapon_buttons : public engine::Component {
  FARSHOT_COMPONENT(equip_weapon_buttons, engine::Component)
 public:
  engine::Ref<engine::Object> equip_btn_obj, equiped_btn_obj, play_button, store_tut_panel;
  int my_weapon_no = -1;
  int weapon_no = 0;

  void start() override;
  void on_enable() override;

  void activate_equip_btn();
  void btn_equip();
  void set_data_values();
};

}  // namespace game
