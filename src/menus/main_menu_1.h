#pragma once
// The main menu's controller: switches its panels (main menu, settings,
// level selection, weapon screen, store, rate-us pop-ups, loading), answers
// their buttons and leaves for the mission through the loading panel. Every
// button handler ends with the interface click ("Click" to the main camera).
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class main_menu_1 : public engine::Component {
  FARSHOT_COMPONENT(main_menu_1, engine::Component)
 public:
  static inline int mission_no = 0;  // chosen on the mission list, 0-based

  bool isMusicMute = false;
  bool isSoundMute = false;
  engine::Ref<engine::Object> main_menu_panel, setting_menu_panel, level_selection_panel, Weapon_Selection,
      Weapon_Upgrade, rate_us_panel, want_to_rate, store_panel, nec_panel, loading_panel;
  int level_no = 0;
  int levels_unlocked = 1;
  bool once = false;  // the want-to-rate question was asked on exit in this visit

  void awake() override;
  void start() override;

  void play_btn_presssed();
  void setting_btn_pressed();
  void back_of_setting_pressed();
  void mission_btn_pressed(int mission_no1);
  void back_of_mission_pressed();
  void level_btn_pressed(int level_no_pressed);
  void back_of_level_selection_pressed();
  void play_game();
  void music_clicked_on();
  void music_clicked_off();
  void sound_clicked_on();
  void sound_clicked_off();
  void store_open();
  void rate_us_btn_pressed();
  void more_game_pressed();
  void open_more_games1();
  void privacy();
  void share_game();
  void exit_rate();
  void yes_or_no(int temp);
  void show_pop_up();
  void quit();
  void fb_pressed() {}
  void Show_Banner();
  void Hide_Banner();
  void show_ad_with_date_checker(const std::string& network);
  void show_ad_without_date_checker(const std::string& network);
  void set_player_prefs();

 private:
  void click();
  void set_music_mute(bool mute);
  void set_sound_mute(bool mute);
  void ask_links(engine::Name message);
};

}  // namespace game
