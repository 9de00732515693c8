#pragma once
// The in-mission interface: health, armour, kills, supplies and rockets; the
// interface mode that freezes the actors while the mission is not running;
// pause, restart, home and next; and the results of a finished mission with
// the offers that follow a win.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class store_item_controller;

class InGameGUI : public engine::Component {
  FARSHOT_COMPONENT(InGameGUI, engine::Component)
 public:
  // -1 before the start, 0 playing, 1 paused, 2 mission over.
  int Mode = 0;
  engine::Ref<engine::Object> player;
  int level_no = 0;
  int player_health = 100;
  int shield_value = 0;
  int soldier_killed = 0;
  int infantry_units_killed = 0;
  int heli_destroyed = 0;
  int total_coins = 0;
  bool is_game_ended = false;
  bool game_status = false;
  int total_air_strikes = 0;
  int total_medic_packs = 0;
  int total_shields = 0;
  int total_rocket_pack = 0;
  int total_level_rockets = 0;
  int rocket_remaining = 0;
  // Rockets the level gives the player's own launcher (one per vehicle it
  // sends), spent before the bought ones and gone when the mission ends.
  int level_rockets_left = 0;
  int last_saved_missile_count = 0;
  bool can_fire = false;
  bool should_show_crosshair = false;
  bool red_cross_hair = false;
  engine::Ref<store_item_controller> store_controller;
  engine::Ref<GameManager> manager_script;

  // Panels and labels set in the scene.
  engine::Ref<engine::Object> ingame_penel, pause_panel, level_success_panel, level_fail_panel, scrath_panel,
      store_panel, loading_obj, not_enough_panel, rate_us_panel, rate_us_check, share_us_panel, share_added_coins,
      doubled_panel, out_of_rockets, rocket_count_left, cross, armour_label, rocket_launcher_obj;
  engine::Ref<engine::Text> air_strike_count, medi_kit_count, health_value_count, enemies_killed_count,
      armour_value_count, game_end_total_coins, game_end_enimies_killed_count, game_end_headshot_count,
      double_coins_text, rocket_count, fail_reason_text, fail_tip_text;
  engine::Ref<engine::Image> health_img;
  engine::Ref<engine::Button> but;
  engine::Sprite rocket_sprite, gunner_sprite;
  std::vector<engine::Ref<engine::Object>> banners;

  void awake() override;
  void start() override;

  // HUD and supplies.
  void update_soldier_killed();
  void health_changes(int damage);
  void set_items_gui_values(int air, int medic, int shields, int rockets);
  void update_rocket_value(int rockets);
  void rocket_finished();
  void rocket_used();
  void deactive_ingame_panel();
  void activeate_ingame_panel();
  void switch_gun();
  void air_strike_pressed();
  void medi_kit_pressed();
  void rocket_kit_pressed();
  void refresh_values();
  engine::Routine permit_to_fire();
  void check_for_rockets();
  void coins_add_pressed();
  void nec_open();
  void update_time_gui() {}
  void success_effect_completed() {}
  void fb_pressed() {}

  // Pause and navigation.
  void paused_btn_pressed();
  void resume_pressed();
  void restart_btn_pressed();
  void home_btn_pressed();
  void next_button_pressed();
  // What the player's launcher can fire: the bought rockets and the level's.
  int rockets_for_launcher() const;
  // Levels of the mission scene (its level tables), 0 when it holds none.
  static int levels_in_game();
  void buy_button_pressed();
  void start_play();

  // End of mission and offers.
  void game_is_ended(bool won);
  void make_game_end_mode();
  void oprn_rate_check();
  void yes_or_no(int answer);
  void check_is_heyzap_avail();
  void rate_us_pressed();
  void share_game();
  void simple_share();
  void share_add_coins();
  void reward_video_add_coins();
  void share_close_btn();
  void ok_pressed_doubled();
  void ok_pressed_share_added_coins();
  void open_more_games();

 private:
  void calculate_scores();
  bool first_win() const;
  void unlock_next_level();
  void show_failure_reason();
  void open_store(int page, bool with_banner);
  void show_banner();
  void hide_banner();
  void click_sound();
  void supplies(engine::Name operation);
  void hide_end_panels();
};

}  // namespace game
