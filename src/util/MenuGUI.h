#pragma once
// On menu screens the mouse must reach the buttons: keeps the cursor free.
#include "engine/scene/ClassBuilder.h"

namespace game {

class MenuGUI : public engine::Component {
  FARSHOT_COMPONENT(MenuGUI, engine::Component)
 public:
  void update() override;
};

}  // namespace game
