#pragma once
// The zoom label of the weapon screen: the equipped weapon's stability level
// as a magnification ("10X" for level 1).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

class test : public engine::Component {
  FARSHOT_COMPONENT(test, engine::Component)
 public:
  engine::Ref<engine::Text> zoom_level_text;

  void start() override;

  void onlick_more_games() {}
  void open_more_games1() {}
};

}  // namespace game
