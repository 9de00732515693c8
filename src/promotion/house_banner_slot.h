#pragma once
// Where the ad service's banner is drawn on this platform: while the service
// shows a banner, the house banner rotator (custom_banner_timer) on
// `banner_rotator` runs; when the banner is hidden, the rotator stops and
// hides its banners.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class house_banner_slot : public engine::Component {
  FARSHOT_COMPONENT(house_banner_slot, engine::Component)
 public:
  engine::Ref<engine::Object> banner_rotator;

  void update() override;
  void on_disable() override;

 private:
  bool showing_ = false;
};

}  // namespace game
