#pragma once
// The player's supplies during a mission: air strikes, med kits, shields and
// rockets, spent when the HUD asks and stored at once.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class InGameGUI;

class store_item_controller : public engine::Component {
  FARSHOT_COMPONENT(store_item_controller, engine::Component)
 public:
  engine::Ref<engine::Object> player;
  engine::Ref<InGameGUI> gui_script;
  int air_strike_count = 0;
  int medic_pack_count = 0;
  int shield_count = 0;
  int rocket_count = 0;
  bool can_bombar = false;
  engine::Template jet;

  void awake() override;
  void start() override;

  void bombard_enemies();
  void consume_air_strike();
  void use_medic_kit();
  void consume_rocket();
  void calculate_variable_values();
  void set_gui_values();
};

}  // namespace game
