#pragma once
// The supplies store panel (tagged "store"): packs of med kits, air strikes
// and rockets for coins, in tabs. The same panel serves the main menu and the
// mission, where it holds the game paused while it is open.
#include <vector>

#include "core/PrefKeys.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class store_selection : public engine::Component {
  FARSHOT_COMPONENT(store_selection, engine::Component)
 public:
  engine::Ref<engine::Object> nec_panel, loading_panel;
  bool is_game_play = false;
  int total_coins = 0;
  int total_medi_pack = 0;
  int total_air_strike_pack = 0;
  int total_rocket_pack = 0;
  engine::Ref<engine::Object> prev_panel;
  std::vector<engine::Ref<engine::Object>> store_item = std::vector<engine::Ref<engine::Object>>(4);
  std::vector<engine::Ref<engine::Object>> store_item_button = std::vector<engine::Ref<engine::Object>>(4);
  int panel_to_activate = 0;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  void get_count_of_items();
  // obj_clicked: the offer's object, carrying its purchase_meta.
  void buy_medic_pack(engine::Object* obj_clicked);
  void buy_air_strike_pack(engine::Object* obj_clicked);
  void buy_rocket_pack(engine::Object* obj_clicked);
  void show_values_function();
  void play_btn_pressed();
  void back_pressed();
  void Hide_Banner();
  void set_prev_panel(engine::Object* panel);
  void prev_panel_store(engine::Object* panel);
  void button_item_clicked(int no);
  void open_store_panel_no(int temp);

 private:
  // True when bought: the coins are paid and the pack is stored.
  bool buy(engine::Object* obj_clicked, const Key<int>& count_key, int& count);
};

}  // namespace game
