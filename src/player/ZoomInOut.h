#pragma once
// A zoom step button drawn straight on the screen: a press shows the active
// picture; lifting the finger steps the scope in or out.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Sprite.h"

namespace engine {
class ScreenTexture;
}

namespace game {

enum class ZoomButtonType { zoomIn, zoomOut };

class ZoomInOut : public engine::Component {
  FARSHOT_COMPONENT(ZoomInOut, engine::Component)
 public:
  engine::Ref<engine::ScreenTexture> guiBtn;
  engine::Sprite imgActive, imgSimple;
  ZoomButtonType btnType = ZoomButtonType::zoomIn;

  void ButtonPressedAction();
  void start() override;
  void update() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ZoomButtonType> {
  static constexpr const char* names[] = {"zoomIn", "zoomOut"};
};
