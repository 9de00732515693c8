#pragma once
// On a row that only a desktop window has (its size, vsync): hidden in the
// browser, where the page sets the canvas's size and the browser paces it.
#include "engine/scene/ClassBuilder.h"

namespace game {

class desktop_only : public engine::Component {
  FARSHOT_COMPONENT(desktop_only, engine::Component)
 public:
  void awake() override;
};

}  // namespace game
