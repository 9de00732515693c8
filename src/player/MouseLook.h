#pragma once
// The look: a finger that goes down on the left half of the screen (the right
// half for a left-handed player), the mouse while the pointer is locked, or a
// gamepad's right stick turns the view. Without the scope a pixel turns it by
// the field of view / 600 x `sensitivity` degrees (a narrow view turns
// slowly). With the scope up the turn follows the field of view so that a
// drag moves what is in view the same distance on the screen at every zoom
// step as without the scope (the tangent of half the view, matched to the
// unscoped view), times `scope_sensitivity`. Each axis has its own share
// (`sensitivity_x`, `sensitivity_y`); `invert_y` turns vertical moves round.
// The stick stands for pixels a second (`pad_pixels_per_second` at full
// tilt, past a dead zone and eased for fine aim).
//
// The turn a move asks for is added to the target angles at once; every frame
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
  // The player's settings (menus/SettingsApply).
  static inline float scope_sensitivity = 1;
  static inline float sensitivity_x = 1, sensitivity_y = 1;
  static inline bool invert_y = false;
  static inline bool look_on_right = false;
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
  // The right stick at full tilt, and the share of its travel that does nothing.
  float pad_pixels_per_second = 1000;
  float pad_dead_zone = 0.15f;
  // The unscoped view's field of view, which the scope's law is matched to.
  static constexpr float kUnscopedFieldOfView = 60;

  void do_not_move(int id) { slider_finger_id_not_move = id; }
  void now_move() { slider_finger_id_not_move = -1; }
  void new_limits_set(engine::Vec3 v);

  // Degrees one pixel of a horizontal drag turns the view by now.
  static float degrees_per_pixel();
  // The pixels of a move that turn the view by `degrees` (yaw, pitch) now,
  // every setting counted (the bot aims with it).
  static engine::Vec2 pixels_for_turn(engine::Vec2 degrees);

  void start() override;
  void late_update() override;

 private:
  engine::Vec2 finger_moves();
  engine::Vec2 stick_moves() const;
  static engine::Vec2 degrees_per_pixel_xy();
  void add_turn(engine::Vec2 pixels);
  void clamp_targets();
  void ease_view();
};

}  // namespace game

template <>
struct engine::EnumNames<game::RotationAxes> {
  static constexpr const char* names[] = {"MouseXAndY", "MouseX", "MouseY"};
};
