#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/HudView.h"
#include "app/MountView.h"
#include "app/WeaponChoice.h"
#include "core/Tags.h"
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
// As many firing in sight at once: many more fire from out of it.
constexpr int kCrowdInSight = 4;

// Aim: a proportional pull toward the target, damped by the view's own
// turning speed, because the look smooths (and so delays) every move.
constexpr float kAimGain = 0.2f;
constexpr float kAimDamping = 1.0f;
constexpr float kMaxDragPixels = 120;

// Beyond this distance the bot looks through the scope.
constexpr float kScopeDistance = 50;
// The zoom range of a rifle at its first stability level.
constexpr float kBaseZoomRange = 25;

// A target the view cannot be brought to in this time is left for a while.
constexpr double kAimPatience = 4.0;
constexpr double kPersonAimPatience = 6.0;  // a thumb turns slower
constexpr double kAvoidSeconds = 10.0;

constexpr float kRadToDeg = 57.29578f;
constexpr double kPi = 3.14159265358979;
// Faster than this the player is carried along: on a ride.
constexpr float kRideSpeed = 1.5f;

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

AutoPlayer::AutoPlayer(AutoPlayerSettings settings) : settings_(settings) {
  if (settings_.person) {
    picker_.set_screen_only(true);
    rng_.seed(settings_.person->seed);
  }
}

void AutoPlayer::step() {
  ++frame_;
  if (finished_) return;
  if (HudView::results_shown()) {
    let_go();
    finished_ = true;
    return;
  }
  // An ad over the game: closed as a player closes it.
  if (auto close = HudView::ad_close_button()) {
    let_go();
    tap_at(*close);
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
  note_motion(*camera);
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
  for (engine::Object* vehicle : engine::world().find_all_with_tag(game::tags::kEnemy))
    helicopter = helicopter || (vehicle->get<game::heli_controller_1>() != nullptr &&
                                (!settings_.person || picker_.seen_recently(vehicle)));
  // A person counts the soldiers firing on the screen; the bot hears them all.
  const int fighting = settings_.person ? picker_.seen_fighting() : TargetPicker::fighting_soldiers();
  const bool crowd = fighting >= (settings_.person ? kCrowdInSight : kCrowd);
  if ((helicopter || crowd) && tap("air_strike_button")) next_air_strike_frame_ = frame_ + kFramesBetweenAirStrikes;
}

bool AutoPlayer::choose_weapon(const Target& target) {
  if (frame_ < weapon_ready_frame_) return true;
  const auto held = WeaponChoice::equipped();
  const int fighting = settings_.person ? picker_.seen_fighting() : TargetPicker::fighting_soldiers();
  const bool rockets_for_helicopters = settings_.person && WeaponChoice::rockets_left();
  if (!held || *held == WeaponChoice::for_target(target, fighting, rockets_for_helicopters)) return false;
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
    if (settings_.person) search(camera);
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
  const bool new_target = target->object != target_.get();
  if (new_target) {
    target_ = target->object;
    aim_started_ = engine::time().frame_time();
    best_error_ = 1e9f;
  }
  if (settings_.person) {
    last_seen_ = target->aim_point;
    last_seen_at_ = engine::time().frame_time();
    scan_started_ = -1;
    if (reacting(new_target)) {
      hold_fire(false);
      look_.drag({0, 0});
      return;
    }
    place_aim_error(camera, new_target);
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
  const engine::Vec3 eye = camera.object().position();
  const engine::Vec3 to = target.aim_point - eye;
  turn_toward(camera, target.aim_point, target.object);
  give_up_if_stuck(target, std::hypot(wrap_degrees(yaw_of(to) - yaw_of(camera.object().forward()) + aim_error_.x),
                                      pitch_of(to) - pitch_of(camera.object().forward()) + aim_error_.y));
}

void AutoPlayer::turn_toward(const engine::Camera& camera, const engine::Vec3& point, engine::Object* object) {
  const engine::Vec3 forward = camera.object().forward();
  const engine::Vec3 to = point - camera.object().position();
  const float yaw = yaw_of(forward), pitch = pitch_of(forward);
  // A person's crosshair sits where the eye put it, a little off the aim point.
  const float yaw_error = wrap_degrees(yaw_of(to) - yaw + aim_error_.x);
  const float pitch_error = pitch_of(to) - pitch + aim_error_.y;
  const float yaw_speed = have_last_ ? wrap_degrees(yaw - last_yaw_) : 0;
  const float pitch_speed = have_last_ ? pitch - last_pitch_ : 0;
  // How fast the line to the target turns by itself: from a moving ride, or
  // at a moving target, the view has to keep turning with it.
  const bool same_target = have_last_ && object && object == last_target_.get();
  const float sight_yaw_speed = same_target ? wrap_degrees(yaw_of(to) - last_sight_yaw_) : 0;
  const float sight_pitch_speed = same_target ? pitch_of(to) - last_sight_pitch_ : 0;
  last_yaw_ = yaw;
  last_pitch_ = pitch;
  last_sight_yaw_ = yaw_of(to);
  last_sight_pitch_ = pitch_of(to);
  last_target_ = object;
  have_last_ = true;

  engine::Vec2 drag = game::MouseLook::pixels_for_turn(
      {sight_yaw_speed + kAimGain * yaw_error - kAimDamping * (yaw_speed - sight_yaw_speed),
       sight_pitch_speed + kAimGain * pitch_error - kAimDamping * (pitch_speed - sight_pitch_speed)});
  float max_drag = kMaxDragPixels;
  if (settings_.person)
    max_drag = std::min(
        max_drag, settings_.person->max_drag_pixels_per_second * std::max(engine::time().unscaled_delta_time(), 1e-3f));
  const float length = glm::length(drag);
  if (length > max_drag) drag *= max_drag / length;
  look_.drag(drag);
}

void AutoPlayer::note_motion(const engine::Camera& camera) {
  const engine::Vec3 eye = camera.object().position();
  const float dt = engine::time().delta_time();
  if (have_eye_ && dt > 0) {
    const float speed = glm::length(eye - last_eye_) / dt;
    riding_ = speed > kRideSpeed || (riding_ && speed > kRideSpeed * 0.5f);
  }
  last_eye_ = eye;
  have_eye_ = true;
}

// A target just noticed: the thumb waits while the eye takes it in, and the
// crosshair stays off the old one.
bool AutoPlayer::reacting(bool new_target) {
  const double now = engine::time().frame_time();
  if (new_target) noticed_at_ = now;
  return now - noticed_at_ < settings_.person->reaction_seconds;
}

// Where the eye puts the crosshair: off the aim point by a spread that
// narrows with the view, so that the scope makes a person more precise.
void AutoPlayer::place_aim_error(const engine::Camera& camera, bool new_target) {
  const double now = engine::time().frame_time();
  const PersonLimits& person = *settings_.person;
  if (new_target || now - aim_error_at_ >= person.aim_error_seconds) {
    std::normal_distribution<float> spread(0.f, person.aim_error_per_view_degree * camera.field_of_view);
    placed_error_ = {spread(rng_), spread(rng_)};
    aim_error_at_ = now;
  }
  aim_error_ = placed_error_ * static_cast<float>(std::exp(-(now - aim_error_at_) / person.aim_settle_seconds));
}

// Nothing shows: watch where a target was last seen for a while, then sweep
// the battlefield from side to side, looking a little down.
void AutoPlayer::search(const engine::Camera& camera) {
  const double now = engine::time().frame_time();
  const PersonLimits& person = *settings_.person;
  aim_error_ = {0, 0};
  if (now - last_seen_at_ < person.remember_seconds) {
    turn_toward(camera, last_seen_, nullptr);
    return;
  }
  const engine::Vec3 eye = camera.object().position();
  if (scan_started_ < 0) {
    scan_started_ = now;
    // The battlefield lies ahead of its origin: the middle of the fight.
    const engine::Object* env = engine::find_with_tag(game::tags::kEnv);
    const engine::Vec3 middle = (env ? env->position() : engine::Vec3{0.f}) + engine::Vec3{0, 0, 30};
    const engine::Vec3 to = middle - eye;
    scan_base_yaw_ = glm::length(engine::Vec3{to.x, 0, to.z}) > 20 ? yaw_of(to) : yaw_of(camera.object().forward());
  }
  // From a post the fight lies ahead: sweep from side to side. Riding, it is
  // all round: turn right round.
  const double sweep = (now - scan_started_) / person.scan_seconds;
  const float yaw = riding_ ? scan_base_yaw_ + 360.f * static_cast<float>(sweep / 2)
                            : scan_base_yaw_ + person.scan_degrees * static_cast<float>(std::sin(sweep * 2 * kPi));
  const float pitch = eye.y > 12 ? -18.f : -3.f;  // from a ride the fight is below
  const float r = 100, yr = yaw / kRadToDeg, pr = pitch / kRadToDeg;
  const engine::Vec3 dir{std::sin(yr) * std::cos(pr), std::sin(pr), std::cos(yr) * std::cos(pr)};
  turn_toward(camera, eye + dir * r, nullptr);
}

void AutoPlayer::give_up_if_stuck(const Target& target, float error_degrees) {
  const double now = engine::time().frame_time();
  if (error_degrees < best_error_ - 0.25f) {
    best_error_ = error_degrees;
    aim_started_ = now;  // still closing in
  }
  const double patience = settings_.person ? kPersonAimPatience : kAimPatience;
  if (error_degrees > 1.f && now - aim_started_ > patience) {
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
  // The strip narrows the view by the rifle's zoom range (its stability):
  // the same view for a distance, whatever the range.
  const float range = std::max(WeaponChoice::zoom_range(), 1.f);
  const float amount = std::clamp((distance - kScopeDistance) * 1.5f, 10.f, 90.f) * kBaseZoomRange / range;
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
