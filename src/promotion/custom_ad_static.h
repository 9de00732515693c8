#pragma once
// The rotating house-ad tile: every 2 seconds of game time it shows another
// of the maker's games (icon, name) and remembers its package id.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Text;
}

namespace game {

class custom_ad_static : public engine::Component {
  FARSHOT_COMPONENT(custom_ad_static, engine::Component)
 public:
  engine::Ref<engine::Object> icon;
  engine::Ref<engine::Text> game_name;
  std::vector<engine::Sprite> game_images;
  std::vector<std::string> game_names;
  std::vector<std::string> games_links;
  std::string pkg_id;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void open_link();
  void open_sponsored_link();
  // One step of the rotation (without the wait).
  void show_random_game();

 private:
  engine::Routine assign_random_game();
};

}  // namespace game
