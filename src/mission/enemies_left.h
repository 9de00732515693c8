#pragma once
// What is left to fight, under the kill counter: the soldiers on the field
// now and the level's vehicles not yet destroyed (their box hides on levels
// that send none).
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

class enemies_left : public engine::Component {
  FARSHOT_COMPONENT(enemies_left, engine::Component)
 public:
  engine::Ref<engine::Text> soldiers_text, vehicles_text;
  engine::Ref<engine::Object> vehicles;

  void start() override;
  void update() override;

  static int soldiers_on_field();
  static int vehicles_to_destroy(const GameManager& m);

 private:
  engine::Ref<GameManager> manager_;
};

}  // namespace game
