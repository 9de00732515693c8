#pragma once
// The mission's hint manager (tagged "tut_manager"), woken by the mission
// start. On levels 1 to 3 it marks every soldier in the field that shows no
// arrow of its own: a copy of `enemy_hint_obj` rides above the soldier's
// head until the soldier dies (its Arrow_disable hears the death),
// and a copy of `hint_flyer` (a hint_mover) flies out from the camera to
// the new mark so the eye follows it. Soldiers that arrive later are marked
// as they come, once a second. The circle texture and its rectangle are
// kept as data.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

class tut_manager : public engine::Component {
  FARSHOT_COMPONENT(tut_manager, engine::Component)
 public:
  static constexpr float kMarkHeight = 2.05f;  // the mark's tip, above a soldier's feet (just over the head)

  bool should_show_help = false;
  engine::Ref<engine::Object> main_camera_obj;
  engine::Texture circle_tex;
  engine::Vec4 circle_texR{0.f};  // x, y, width, height
  engine::Ref<engine::Object> enemy_hint_obj;
  engine::Ref<engine::Object> hint_flyer;

  void custom_start();
  void send_hint_effect();
  void stop_help();
  // The marks riding on soldiers now.
  int marks_shown() const;

 private:
  struct Mark {
    engine::Ref<engine::Object> soldier, mark;
  };
  engine::Routine keep_marking();
  static bool shows_an_arrow(const engine::Object& soldier);
  void remove_marks_of_the_fallen();
  std::vector<Mark> marks_;
};

}  // namespace game
