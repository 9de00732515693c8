/*
 * Declares a component whose fields pick one weapon and one attribute; their stored level sets an
 * image's fill on every enabling.
 */
#pragma once
// A display-only level bar of one weapon attribute.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Image;
}

namespace game {

class bar_fill : public engine::Component {
  FARSHOT_COMPONENT(bar_fill, engine::Component)
 public:
  std::string inventory_name;
  int weapon_number = 1;
  int initial_value = 1;
  int final_value = 3;
  engine::Ref<engine::Image> bar_image;
  // Name of the stored setting, which awake builds from both fields.
  std::string weapon_name;

  void awake() override;
  void on_enable() override;

  void fill_bar();
};

}  // namespace game
