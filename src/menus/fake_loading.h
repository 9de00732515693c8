#pragma once
// The boot scene's loading bar: fills over the stored number of seconds
// ("fake_loading_time_factor"), then lets the held main menu appear.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Image;
}

namespace game {

class preloadingscene;

class fake_loading : public engine::Component {
  FARSHOT_COMPONENT(fake_loading, engine::Component)
 public:
  float timeToLoad = 5.0f;  // elapsed seconds once enabled
  engine::Ref<engine::Image> buttonToLoad;
  bool canRun = true;
  float originalTime = 0;  // seconds the bar takes
  engine::Ref<preloadingscene> preloadingscene_script;

  void on_enable() override;
  void update() override;
};

}  // namespace game
