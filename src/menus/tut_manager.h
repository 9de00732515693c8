#pragma once
// The mission's hint manager (tagged "tut_manager"), woken by the mission
// start. Its enemy hints for the first levels have no visible effect yet;
// the circle texture, its rectangle and the hint object are kept as data.
#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class tut_manager : public engine::Component {
  FARSHOT_COMPONENT(tut_manager, engine::Component)
 public:
  bool should_show_help = false;
  engine::Ref<engine::Object> main_camera_obj;
  engine::Texture circle_tex;
  engine::Vec4 circle_texR{0.f};  // x, y, width, height
  engine::Ref<engine::Object> enemy_hint_obj;

  void custom_start();
  void send_hint_effect();
  void stop_help();
};

}  // namespace game
