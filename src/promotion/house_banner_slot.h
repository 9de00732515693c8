#pragma once
// Where the ad service's banner is drawn on this platform: while the service
// shows a banner, the house banner rotator (custom_banner_timer) on
// `banner_rotator` runs; when the banner is hidden, the rotator stops and
// hides its banners.
//
// The banner never covers a button: it stands at the bottom where it is laid
// out, or as near there along the bottom as the buttons leave room, and
// while no spot along the bottom is free it is not shown at all.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class house_banner_slot : public engine::Component {
  FARSHOT_COMPONENT(house_banner_slot, engine::Component)
 public:
  engine::Ref<engine::Object> banner_rotator;

  void start() override;
  void update() override;
  void on_disable() override;

 private:
  // Moves the banner clear of every button; false when nowhere along the bottom is.
  bool find_room();

  bool showing_ = false;
  engine::Vec2 home_{0.f};
};

}  // namespace game
