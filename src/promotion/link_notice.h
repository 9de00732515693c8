#pragma once
// Tells the player about a link that did not open: no browser to take it, or
// network use turned off in the settings. The notice shows for a few
// seconds of real time (so also over a paused mission), one per scene.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class link_notice : public engine::Component {
  FARSHOT_COMPONENT(link_notice, engine::Component)
 public:
  engine::Ref<engine::Object> panel;  // hidden until there is something to say
  engine::Ref<engine::Text> message;
  float show_seconds = 4;

  void awake() override;
  void update() override;
  void close();

 private:
  float left_ = 0;
};

}  // namespace game
