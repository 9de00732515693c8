#pragma once
// Keeps an interface element (a tip, a hint) off the controls: each frame it
// is shown, it stands where it is laid out unless that covers one of the
// shown children of `keep_clear` (itself excepted), and otherwise at the
// nearest spot that covers none, `margin` canvas units apart. Its shown
// children count as part of it. With no clear spot it stays where laid out.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class clear_of_controls : public engine::Component {
  FARSHOT_COMPONENT(clear_of_controls, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> keep_clear;
  float margin = 8;

  void start() override;
  void late_update() override;

 private:
  engine::Vec2 home_{0.f};
};

}  // namespace game
