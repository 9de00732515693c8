#pragma once
// Touch look: a finger that goes down on the left half of the screen turns
// the view until it lifts, at a speed that follows the camera's field of view
// (a narrow scope turns slowly), with breathing noise and smoothing. The
// radial zoom slider's finger is excluded through do_not_move / now_move.
// On this build the mouse and touch screens are both fingers, on every
// platform.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class InGameGUI;

enum class RotationAxes { MouseXAndY, MouseX, MouseY };

class MouseLook : public engine::Component {
  FARSHOT_COMPONENT(MouseLook, engine::Component)
 public:
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15, sensitivityY = 15;
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  static inline float sensitivity = 1;
  float rotationY = 0, rotationX = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  float noiseX = 0.1f, noiseY = 0.1f;
  float noisedeltaX = 0, noisedeltaY = 0;
  float x_max_limit = 360, x_min_limit = -360;
  float y_min_limit = -60, y_max_limit = 60;
  engine::Ref<InGameGUI> gui_script;
  int slider_finger_id_not_move = -1;
  int slider_finger_id = -1;
  bool once = false;

  void do_not_move(int id) { slider_finger_id_not_move = id; }
  void now_move() { slider_finger_id_not_move = -1; }
  void new_limits_set(engine::Vec3 v);

  void start() override;
  void late_update() override;

 private:
  void move_step(engine::Vec2 delta);
};

}  // namespace game

template <>
struct engine::EnumNames<game::RotationAxes> {
  static constexpr const char* names[] = {"MouseXAndY", "MouseX", "MouseY"};
};
