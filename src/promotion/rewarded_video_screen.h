#pragma once
// What the player watches while a rewarded video plays: a house video panel
// with its progress, over everything, shown exactly while the ad service
// plays one (real time, so also over a paused mission).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class rewarded_video_screen : public engine::Component {
  FARSHOT_COMPONENT(rewarded_video_screen, engine::Component)
 public:
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Image> progress;  // filled from 0 to 1 as the video plays

  void update() override;
};

}  // namespace game
