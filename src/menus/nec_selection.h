#pragma once
// The not-enough-coins notice: its OK button shows again the panel that
// opened it.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class nec_selection : public engine::Component {
  FARSHOT_COMPONENT(nec_selection, engine::Component)
 public:
  engine::Ref<engine::Object> prev_panel;

  void set_prev_panel(engine::Object* panel);
  void ok_pressed();
  void show_val();
};

}  // namespace game
