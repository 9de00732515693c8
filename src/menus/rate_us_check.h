#pragma once
// The dual-purpose button: "RATE US" until the player said no to rating,
// "MORE GAMES" after; its click opens the matching link.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace game {

class rate_us_check : public engine::Component {
  FARSHOT_COMPONENT(rate_us_check, engine::Component)
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> icon;
  engine::Sprite rate_us_sprite;
  engine::Sprite more_games_sprite;

  void start() override;
  void on_enable() override;
  void Do_Rate_Us_Things();
  void call_listner();

 private:
  bool started_once_ = false;
};

}  // namespace game
