#pragma once
// A rewarded-video button: shows only while the ad service has a video
// ready; a watched video doubles the mission's coins or pays coins of its own.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

class InGameGUI;

class reward_video_interface : public engine::Component {
  FARSHOT_COMPONENT(reward_video_interface, engine::Component)
 public:
  bool is_double_coins = false;
  bool is_any_panel_to_enable = false;
  bool random_coins_or_not = false;
  int how_much_coins_to_give = 10;
  int random_range_start = 0;
  int random_range_end = 10;
  engine::Ref<engine::Object> panel_to_enable_for_reward;
  engine::Ref<engine::Text> coins_text;
  engine::Ref<InGameGUI> ingameGUI_script;

  void start() override;
  void on_enable() override;
  void double_coins_pressed();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void panel_close_button();
  // The amount a panel reward pays now.
  int reward_amount() const;

 private:
  void show_when_ready();
  bool started_once_ = false;
  bool coins_doubled_ = false;
};

}  // namespace game
