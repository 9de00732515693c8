#pragma once
// Opens and closes its own object from a button (a pop-up that no controller
// owns, such as the more-games panel); each ends with the interface click.
#include "engine/scene/ClassBuilder.h"

namespace game {

class panel_switch : public engine::Component {
  FARSHOT_COMPONENT(panel_switch, engine::Component)
 public:
  void open_panel();
  void close_panel();
};

}  // namespace game
