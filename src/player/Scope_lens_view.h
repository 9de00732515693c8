#pragma once
// While the scope's lens shows, the camera draws only the lens's square: the
// scope's black panels hide the rest of the picture, and under software
// drawing a zoomed frame spent about half its time on those hidden pixels.
// The picture keeps the camera's projection, so the lens shows exactly what
// it did. Back to the whole screen when the lens hides.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Scope_lens_view : public engine::Component {
  FARSHOT_COMPONENT(Scope_lens_view, engine::Component)
 public:
  engine::Ref<engine::Object> lens;  // the mask's image on the HUD

  void late_update() override;
};

}  // namespace game
