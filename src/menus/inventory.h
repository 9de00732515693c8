#pragma once
// An upgrade bar with its purchase: one attribute ("clipsize", "damage",
// "stability") of one weapon, its level as a filled bar and the price of the
// next level.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class inventory : public engine::Component {
  FARSHOT_COMPONENT(inventory, engine::Component)
 public:
  std::string inventory_name;
  int weapon_number = 1;
  int initial_value = 1;
  int final_value = 3;
  engine::Ref<engine::Text> upgrade_price_text;
  engine::Ref<engine::Object> upgrade_btn, not_enough_coinobj;
  engine::Ref<engine::Image> bar_image;
  std::vector<int> upgrade_prices;  // price of reaching level i, at index i
  std::string weapon_name;
  int next_invent_no = 0;

  void awake() override;
  void on_enable() override;

  void fill_bar();
  void upgrade_pressed();
};

}  // namespace game
