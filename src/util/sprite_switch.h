#pragma once
// The picture of a music or sound toggle button: `image_2` while the stored
// setting reads "yes" (muted), `image_1` otherwise. The menu sends
// "sprite_swap" (music) or "sprite_swap2" (sound) after a toggle.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class sprite_switch : public engine::Component {
  FARSHOT_COMPONENT(sprite_switch, engine::Component)
 public:
  engine::Sprite image_1;
  engine::Sprite image_2;
  engine::Ref<engine::Image> image_com;
  engine::Ref<engine::Text> text;

  void awake() override;
  void sprite_swap();
  void sprite_swap2();

 private:
  void show(bool muted);
};

}  // namespace game
