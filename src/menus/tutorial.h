#pragma once
// The mission's three-step hint panel (tagged "tutorial"): move, zoom, shoot.
// The look component, the gun and the fire button advance it by message
// while the stored "tut" asks for their step. Starting stores 100 in "tut",
// so the steps are never entered; the handlers stay reachable by name.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class tutorial : public engine::Component {
  FARSHOT_COMPONENT(tutorial, engine::Component)
 public:
  engine::Ref<engine::Object> move_tut_panel;
  engine::Ref<engine::Object> zoom_btn_panel;
  engine::Ref<engine::Object> shoot_tut_panel;
  static inline bool is_tut_running = false;

  void start() override;
  void move_tut();
  void Zoom_tut();
  void zoom_move_tut();
  void complete_tut();
};

}  // namespace game
