#pragma once
// The house banner: shows one of its banners and moves to the next every 5
// seconds of real time (also while the game is paused).
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

class custom_banner_timer : public engine::Component {
  FARSHOT_COMPONENT(custom_banner_timer, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> banners;
  int counter = 0;

  void awake() override;
  void on_disable() override;
  void on_destroy() override;
  void on_btn_banner();
  void close_btn_banner();
  void more_game_pressed_1();
  void open_link(const std::string& package_id);
  // One step of the rotation (without the wait).
  void show_next_banner();

 private:
  void hide_all();
  engine::Routine display_strings();
};

}  // namespace game
