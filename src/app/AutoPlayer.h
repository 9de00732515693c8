#pragma once
// The self-playing bot. Each frame it looks at the screen as a player would
// (the panels that show, the soldiers the camera can see past the cover)
// and answers with touches queued on the scripted input source: START on the
// start panel, a thumb dragged on the left half until the target sits under
// the crosshair, the scope and the zoom strip for far targets, FIRE held
// while the crosshair is on the target, MED KIT when the health runs low.
// At a mounted post it uses the mount's buttons: the machine gun for
// soldiers and humvees, the missiles (once locked on) for helicopters.
// Everything goes through the real input path.
//
// Call step() once before every world frame.
#include <cstdint>

#include "app/LookFinger.h"
#include "app/TargetPicker.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace app {

struct AutoPlayerSettings {
  bool fight = true;  // false: presses START and then never touches the screen
  int med_kit_below_health = 40;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(AutoPlayerSettings settings = {}) : settings_(settings) {}

  void step();
  // A results panel shows: the bot has let go of the screen and does nothing more.
  bool finished() const { return finished_; }

 private:
  void press_start();
  void consider_med_kit();
  void fight(const engine::Camera& camera);
  void aim_at(const engine::Camera& camera, const Target& target);
  void fire_from_mount(const engine::Camera& camera, const Target& target);
  void hold_fire(bool held);
  void choose_zoom(float distance);
  // Presses WEAPON until the gun WeaponChoice picks is in hand; true while a
  // switch is under way.
  bool choose_weapon(const Target& target);
  // A helicopter overhead or a crowd firing is worth an air strike when one is owned.
  void consider_air_strike();
  void set_zoom_amount(float amount);
  void give_up_if_stuck(const Target& target, float error_degrees);
  void let_go();
  bool tap(const char* element);
  bool tap_at(engine::Vec2 at);

  AutoPlayerSettings settings_;
  TargetPicker picker_;
  LookFinger look_;
  engine::Ref<engine::Object> target_;
  bool finished_ = false;
  bool firing_ = false;
  std::int64_t frame_ = 0;
  std::int64_t next_tap_frame_ = 0;     // one button tap at a time
  std::int64_t slider_busy_until_ = 0;  // a zoom-strip drag is playing
  std::int64_t next_med_kit_frame_ = 0;
  std::int64_t next_air_strike_frame_ = 0;
  std::int64_t weapon_ready_frame_ = 0;
  float zoom_amount_ = 0;
  float slider_start_y_ = -1;  // the strip measures the zoom from its first touch
  // The view's last direction, for the damping of the aim.
  float last_yaw_ = 0, last_pitch_ = 0;
  // The line of sight to the target last frame.
  float last_sight_yaw_ = 0, last_sight_pitch_ = 0;
  const engine::Object* last_target_ = nullptr;
  bool have_last_ = false;
  // Progress toward the current target.
  double aim_started_ = 0;
  float best_error_ = 1e9f;
};

}  // namespace app
