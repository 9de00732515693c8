#pragma once
// Opens a mission: normalises the level number, creates the level's
// environment, places its fixed elements, chooses between standing still and
// riding a path, and holds the game frozen behind the start panel until the
// player presses start.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

class InGameGUI;

class game_starter : public engine::Component {
  FARSHOT_COMPONENT(game_starter, engine::Component)
 public:
  std::vector<engine::Template> env_array;
  std::vector<engine::Ref<engine::Object>> env_array_pos;
  std::vector<engine::Template> prefabs_enemy_objs;
  engine::Ref<engine::Object> player;
  std::vector<engine::Ref<engine::Object>> start_objs;
  engine::Ref<engine::Object> start_panel;
  engine::Ref<engine::Object> tutorial_panel;
  engine::Ref<engine::Object> tips_panel;
  engine::Ref<engine::Text> level_show_text;
  std::vector<engine::Ref<engine::Object>> banners;
  bool play_it_is = false;
  int level_no = 0;
  engine::Ref<InGameGUI> gui_script;
  bool is_game_started = false;
  bool once_called = false;

  void awake() override;
  void on_enable() override;
  void start() override;

  void start_the_game();
  void Show_Banner();
  void Hide_Banner();
  void show_ad_without_date_checker(const std::string& network);
  void show_ad_with_date_checker(const std::string& network);

 private:
  bool advances_ = false;  // the player runs along a chain of stand points, raising the gun at each
  engine::Object* create_environment();
  // A static level keeps the player at one post; otherwise the ride the
  // battlefield holds waypoints for: a boat, or a helicopter that first flies
  // in to its path (the approach flight then starts the path mover).
  void choose_movement(bool stays);
  void place_level_elements(engine::Object& env);
};

}  // namespace game
