#pragma once
// The look: a finger that goes down on the left half of the screen, or the
// mouse while the pointer is locked, turns the view by the field of view /
// 600 x `sensitivity` degrees per pixel (a narrow scope turns slowly). The
// turn a move asks for is added to the target angles at once; every frame
// the view eases toward them (most of the way within a tenth of a second),
// so a drag ends where its pixels say, however fast it was made, and nothing
// of it is left over for the next one. The radial zoom slider's finger is
// excluded through do_not_move / now_move.
//
// The view's rotation is built from yaw and pitch alone: it never rolls.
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
  // The player's stored setting ("sen_value"), taken at every mission start
  // (when there is one) as well as when the settings slider moves: a player
  // who never opened the settings turns by the setting too.
  static inline float sensitivity = 1;
  float rotationY = 0, rotationX = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  // Kept as data only: a drag carries no noise, so identical drags turn alike
  // (the scope's breathing sway is FPSController's).
  float noiseX = 0.1f, noiseY = 0.1f;
  float noisedeltaX = 0, noisedeltaY = 0;
  float x_max_limit = 360, x_min_limit = -360;
  float y_min_limit = -60, y_max_limit = 60;
  engine::Ref<InGameGUI> gui_script;
  int slider_finger_id_not_move = -1;
  int slider_finger_id = -1;
  bool once = false;
  // Seconds in which the view closes 63 % of the way to its target.
  float ease_seconds = 0.035f;

  void do_not_move(int id) { slider_finger_id_not_move = id; }
  void now_move() { slider_finger_id_not_move = -1; }
  void new_limits_set(engine::Vec3 v);

  // Degrees one pixel of a drag turns the view by now.
  static float degrees_per_pixel();

  void start() override;
  void late_update() override;

 private:
  engine::Vec2 finger_moves();
  void add_turn(engine::Vec2 pixels);
  void clamp_targets();
  void ease_view();
};

}  // namespace game

template <>
struct engine::EnumNames<game::RotationAxes> {
  static constexpr const char* names[] = {"MouseXAndY", "MouseX", "MouseY"};
};
