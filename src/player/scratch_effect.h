#pragma once
// The claw scratch of the death screen: drawn in by its fill, then grown.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Image;
}

namespace game {

class scratch_effect : public engine::Component {
  FARSHOT_COMPONENT(scratch_effect, engine::Component)
 public:
  float time_of_scrath = 0.25f;
  float time_of_scaling = 1.5f;
  engine::Ref<engine::Image> child_image;
  engine::Ref<engine::Image> my_image;
  float smoother = 0.02f;
  float scrath_lerper = 0;
  float scaling_lerper = 0;
  engine::Vec3 initial_scale{1.f};
  engine::Vec3 final_scale{1.f};

  void start() override;
  void update() override;
};

}  // namespace game
