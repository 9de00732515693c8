#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/HudView.h"
#include "app/MountView.h"
#include "app/WeaponChoice.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/MouseLook.h"
#include "vehicles/heli_controller_1.h"

namespace app {
namespace {

constexpr int kFireFinger = 1;
constexpr int kSliderFinger = 2;
constexpr int kTapFinger = 3;

constexpr int kFramesBetweenTaps = 20;
constexpr int kSliderDragFrames = 8;
constexpr int kFramesBetweenMedKits = 300;
constexpr int kFramesBetweenAirStrikes = 600;
constexpr int kFramesAfterSwitch = 45;  // the next weapon raising itself
constexpr int kFramesAfterMountSwitch = 15;
// This many soldiers firing at once are worth an air strike: it clears the field.
constexpr int kCrowd = 6;

// Aim: a proportional pull toward the target, damped by the view's own
// turning speed, because the look smooths (and so delays) every move.
constexpr float kAimGain = 0.2f;
constexpr float kAimDamping = 1.0f;
constexpr float kMaxDragPixels = 120;

// Beyond this distance the bot looks through the scope.
constexpr float kScopeDistance = 50;

// A target the view cannot be brought to in this time is left for a while.
constexpr double kAimPatience = 4.0;
constexpr double kAvoidSeconds = 10.0;

constexpr float kRadToDeg = 57.29578f;

float yaw_of(const engine::Vec3& d) { return std::atan2(d.x, d.z) * kRadToDeg; }
float pitch_of(const engine::Vec3& d) {
  return std::asin(std::clamp(d.y / std::max(glm::length(d), 1e-6f), -1.f, 1.f)) * kRadToDeg;
}
float wrap_degrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

}  // namespace

void AutoPlayer::step() {
  ++frame_;
  if (finished_) return;
  if (HudView::results_shown()) {
    let_go();
    finished_ = true;
    return;
  }
  if (HudView::start_panel_shown()) {
    press_start();
    return;
  }
  if (HudView::paused() || !settings_.fight) {
    let_go();
    return;
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  consider_med_kit();
  consider_air_strike();
  fight(*camera);
}

void AutoPlayer::consider_air_strike() {
  if (frame_ < next_air_strike_frame_ || !look_.down()) return;
  // With none left the button opens the store, which stops the clock.
  if (HudView::supply_count("air_strike_button") <= 0) return;
  // A gunship is worth one; an unarmed transport is not.
  bool helicopter = false;
  for (engine::Object* vehicle : engine::world().find_all_with_tag(engine::Tag("Enemy")))
    helicopter = helicopter || vehicle->get<game::heli_controller_1>() != nullptr;
  const bool crowd = TargetPicker::fighting_soldiers() >= kCrowd;
  if ((helicopter || crowd) && tap("air_strike_button")) next_air_strike_frame_ = frame_ + kFramesBetweenAirStrikes;
}

bool AutoPlayer::choose_weapon(const Target& target) {
  if (frame_ < weapon_ready_frame_) return true;
  const auto held = WeaponChoice::equipped();
  if (!held || *held == WeaponChoice::for_target(target, TargetPicker::fighting_soldiers())) return false;
  // One press moves one gun on in the cycle; the next gun needs a moment to come up.
  hold_fire(false);
  if (tap("switch_btn")) weapon_ready_frame_ = frame_ + kFramesAfterSwitch;
  return true;
}

void AutoPlayer::press_start() {
  let_go();
  tap("start_button");
}

void AutoPlayer::consider_med_kit() {
  if (frame_ < next_med_kit_frame_ || HudView::health() >= settings_.med_kit_below_health) return;
  // The button sits on the left half: with the thumb already down it cannot turn the view.
  if (!look_.down()) return;
  // With none left the button opens the store, which stops the clock.
  if (HudView::supply_count("medkit_button") <= 0) return;
  if (tap("medkit_button")) next_med_kit_frame_ = frame_ + kFramesBetweenMedKits;
}

void AutoPlayer::fight(const engine::Camera& camera) {
  auto target = picker_.pick(camera, target_.get());
  if (!target) {
    target_ = nullptr;
    hold_fire(false);
    return;
  }
  // A mount's guns stop humvees too; a player's only with a rocket.
  if (target->kind == TargetKind::humvee && !MountView::manned() && !WeaponChoice::rockets_left()) {
    // Bullets do nothing to a humvee: leave it for a while rather than stare at it.
    picker_.avoid(target->object, engine::time().frame_time() + kAvoidSeconds);
    target_ = nullptr;
    hold_fire(false);
    return;
  }
  if (target->object != target_.get()) {
    target_ = target->object;
    aim_started_ = engine::time().frame_time();
    best_error_ = 1e9f;
  }
  aim_at(camera, *target);
  if (MountView::manned()) {
    fire_from_mount(camera, *target);
    return;
  }
  if (choose_weapon(*target)) return;
  choose_zoom(target->distance);
  hold_fire(TargetPicker::under_crosshair(camera, *target->object));
}

// Missiles for a helicopter (nothing else brings one down), fired once the
// launcher has locked on to it; the machine gun for soldiers and humvees. The
// switch button changes weapon.
void AutoPlayer::fire_from_mount(const engine::Camera& camera, const Target& target) {
  if (frame_ < weapon_ready_frame_) return;
  const bool helicopter = target.kind == TargetKind::helicopter;
  const int wanted = helicopter && MountView::missiles_left() > 0 ? MountView::kMissiles : MountView::kMachineGun;
  if (MountView::weapon_up() != wanted) {
    hold_fire(false);
    auto at = MountView::switch_button();
    if (at && tap_at(*at)) weapon_ready_frame_ = frame_ + kFramesAfterMountSwitch;
    return;
  }
  const bool on_target = TargetPicker::under_crosshair(camera, *target.object);
  const engine::Vec3 seen = camera.world_to_screen_point(target.aim_point);
  const bool locked = seen.z > 0 && MountView::locked_on({seen.x, seen.y});
  hold_fire(wanted == MountView::kMissiles ? on_target && locked : on_target);
}

void AutoPlayer::aim_at(const engine::Camera& camera, const Target& target) {
  const engine::Vec3 forward = camera.object().forward();
  const engine::Vec3 to = target.aim_point - camera.object().position();
  const float yaw = yaw_of(forward), pitch = pitch_of(forward);
  const float yaw_error = wrap_degrees(yaw_of(to) - yaw);
  const float pitch_error = pitch_of(to) - pitch;
  const float yaw_speed = have_last_ ? wrap_degrees(yaw - last_yaw_) : 0;
  const float pitch_speed = have_last_ ? pitch - last_pitch_ : 0;
  // How fast the line to the target turns by itself: from a moving ride, or
  // at a moving target, the view has to keep turning with it.
  const bool same_target = have_last_ && target.object == last_target_;
  const float sight_yaw_speed = same_target ? wrap_degrees(yaw_of(to) - last_sight_yaw_) : 0;
  const float sight_pitch_speed = same_target ? pitch_of(to) - last_sight_pitch_ : 0;
  last_yaw_ = yaw;
  last_pitch_ = pitch;
  last_sight_yaw_ = yaw_of(to);
  last_sight_pitch_ = pitch_of(to);
  last_target_ = target.object;
  have_last_ = true;

  engine::Vec2 drag = game::MouseLook::pixels_for_turn(
      {sight_yaw_speed + kAimGain * yaw_error - kAimDamping * (yaw_speed - sight_yaw_speed),
       sight_pitch_speed + kAimGain * pitch_error - kAimDamping * (pitch_speed - sight_pitch_speed)});
  const float length = glm::length(drag);
  if (length > kMaxDragPixels) drag *= kMaxDragPixels / length;
  look_.drag(drag);
  give_up_if_stuck(target, std::hypot(yaw_error, pitch_error));
}

void AutoPlayer::give_up_if_stuck(const Target& target, float error_degrees) {
  const double now = engine::time().frame_time();
  if (error_degrees < best_error_ - 0.25f) {
    best_error_ = error_degrees;
    aim_started_ = now;  // still closing in
  }
  if (error_degrees > 1.f && now - aim_started_ > kAimPatience) {
    picker_.avoid(target.object, now + kAvoidSeconds);
    target_ = nullptr;
  }
}

void AutoPlayer::hold_fire(bool held) {
  const auto at = MountView::manned() ? MountView::fire_button() : HudView::centre_of("fire_btn");
  // A finger held on while the button hid (a reload) presses nothing once it
  // shows again: lift it, as a player would, to press it anew.
  if (firing_ && !at) held = false;
  if (held == firing_) return;
  auto& script = engine::input::script();
  if (!held) {
    script.touch_up(kFireFinger);
    firing_ = false;
    return;
  }
  // A finger coming down while the zoom strip picks its finger could be taken for it.
  if (frame_ < slider_busy_until_) return;
  if (!at) return;
  script.touch_down(kFireFinger, *at);
  firing_ = true;
}

void AutoPlayer::choose_zoom(float distance) {
  // Only the bolt-action rifle has a scope picture; the others zoom without one.
  const bool scoped = WeaponChoice::equipped() == Weapon::sniper_rifle;
  const bool want_scope = scoped && distance > kScopeDistance;
  if (want_scope != HudView::scope_shown()) {
    tap("zoom_btn");
    return;
  }
  if (!want_scope) return;
  const float amount = std::clamp((distance - kScopeDistance) * 1.5f, 10.f, 90.f);
  if (std::abs(amount - zoom_amount_) > 20 && look_.down() && !firing_ && frame_ >= slider_busy_until_ &&
      frame_ >= next_tap_frame_)
    set_zoom_amount(amount);
}

// Down near the top of the strip, dragged down: the strip reads the zoom from
// how far below its first touch the finger is.
void AutoPlayer::set_zoom_amount(float amount) {
  auto strip = HudView::rect_of("radial_zoom");
  if (!strip) return;
  const engine::Vec2 from{strip->min.x + strip->size.x * 0.5f, strip->max().y - 10};
  if (slider_start_y_ < 0) slider_start_y_ = from.y;
  const engine::Vec2 to{from.x, slider_start_y_ * (1 - amount / 100)};
  engine::input::script().drag(from, to, kSliderDragFrames, {}, kSliderFinger);
  slider_busy_until_ = frame_ + kSliderDragFrames + 3;
  next_tap_frame_ = std::max(next_tap_frame_, slider_busy_until_);
  zoom_amount_ = amount;
}

bool AutoPlayer::tap(const char* element) {
  auto at = HudView::centre_of(element);
  return at && tap_at(*at);
}

bool AutoPlayer::tap_at(engine::Vec2 at) {
  if (frame_ < next_tap_frame_) return false;
  engine::input::script().tap(at, {}, kTapFinger);
  next_tap_frame_ = frame_ + kFramesBetweenTaps;
  return true;
}

void AutoPlayer::let_go() {
  look_.lift();
  hold_fire(false);
  have_last_ = false;
}

}  // namespace app
