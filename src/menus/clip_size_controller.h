#pragma once
// A weapon's clip-size level shown as a row of dots, with the price of the
// next level.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

class clip_size_controller : public engine::Component {
  FARSHOT_COMPONENT(clip_size_controller, engine::Component)
 public:
  int weapon_number = 1;
  int initial_value = 1;
  int final_value = 3;
  engine::Ref<engine::Text> upgrade_price_text;
  engine::Ref<engine::Object> upgrade_btn;
  std::vector<engine::Ref<engine::Object>> blips;  // index 0 is no dot
  std::vector<int> upgrade_prices;
  std::string weapon_name;  // the weapon number as text

  void awake() override;
  void on_enable() override;

  void activate_blips();
};

}  // namespace game
