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
#include <optional>
#include <random>

#include "app/LookFinger.h"
#include "app/TargetPicker.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace app {

// What holds a person back: the bot plays as fast as its code, a person
// notices a soldier, turns a thumb across the glass at a human speed, puts
// the crosshair near (not on) the head, and knows only what the screen shows.
struct PersonLimits {
  double reaction_seconds = 0.4;             // before the view turns to a target just noticed
  float max_drag_pixels_per_second = 1500;   // a thumb's speed across the glass
  float aim_error_per_view_degree = 0.012f;  // spread of the crosshair's first placing, per degree of view
  double aim_settle_seconds = 0.35;          // the placing's error shrinks by e in this time, as the eye corrects
  double aim_error_seconds = 1.5;            // then the hand wanders again: a new placing
  double remember_seconds = 2.0;             // a target that ducked is watched where it was last seen
  float scan_degrees = 70;                   // half the sweep over the battlefield when nothing shows
  double scan_seconds = 9;                   // one sweep there and back
  std::uint32_t seed = 1;                    // of the aim error
};

struct AutoPlayerSettings {
  bool fight = true;  // false: presses START and then never touches the screen
  int med_kit_below_health = 40;
  std::optional<PersonLimits> person;  // empty: the bot plays at the speed of its code
};

class AutoPlayer {
 public:
  explicit AutoPlayer(AutoPlayerSettings settings = {});

  void step();
  // A results panel shows: the bot has let go of the screen and does nothing more.
  bool finished() const { return finished_; }

 private:
  void press_start();
  void consider_med_kit();
  void fight(const engine::Camera& camera);
  void aim_at(const engine::Camera& camera, const Target& target);
  // Turns the view toward a point; `object` is what is there (for its own motion), or none.
  void turn_toward(const engine::Camera& camera, const engine::Vec3& point, engine::Object* object);
  // Nothing in sight: a person watches where a target was last seen, then sweeps the battlefield.
  void search(const engine::Camera& camera);
  // The person's crosshair placing for a new target, and corrected every so often.
  void place_aim_error(const engine::Camera& camera, bool new_target);
  bool reacting(bool new_target);
  // Whether the view is carried along (a ride), as a person feels it.
  void note_motion(const engine::Camera& camera);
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
  // A reference, not an address: a new soldier made where a fallen one's
  // memory was is not the same target.
  engine::Ref<engine::Object> last_target_;
  bool have_last_ = false;
  // Progress toward the current target.
  double aim_started_ = 0;
  float best_error_ = 1e9f;
  // A person's state: when the current target was noticed, the aim's offset
  // (yaw, pitch degrees) and when it was placed, where a target was last seen.
  double noticed_at_ = -1e9;
  engine::Vec2 aim_error_{0.f};
  engine::Vec2 placed_error_{0.f};
  double aim_error_at_ = -1e9;
  engine::Vec3 last_seen_{0.f};
  double last_seen_at_ = -1e9;
  double scan_started_ = -1;
  float scan_base_yaw_ = 0;
  engine::Vec3 last_eye_{0.f};
  bool have_eye_ = false;
  bool riding_ = false;
  std::mt19937 rng_;
};

}  // namespace app
