/*
 * Follows the player's position and derives the facing from how far the player moved since the
 * last frame, not from where the player looks. yaw_, roll_ and last_ carry over between frames.
 */
#include "vehicles/ride_vehicle.h"

#include <cmath>

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(ride_vehicle) {
  c.field<&Self::turn_speed>("turn_speed");
  c.field<&Self::bank>("bank");
  c.field<&Self::max_bank>("max_bank");
}

namespace {
// Ground-plane travel shorter than this leaves the heading as it is.
constexpr float kMinTravel = 1e-4f;
}  // namespace

void ride_vehicle::start() {
  player_ = engine::find_with_tag(tags::kPlayer);
  if (engine::Object* p = player_.get()) {
    last_ = p->position();
    const engine::Vec3 f = p->forward();
    // The angle is measured from the z axis: facing +z gives 0 and facing +x gives 90.
    yaw_ = std::atan2(f.x, f.z) * engine::kRad2Deg;
  }
  object().set_rotation(engine::euler(0, yaw_, 0));
  if (engine::Object* p = player_.get()) object().set_position(p->position());
}

void ride_vehicle::late_update() {
  engine::Object* p = player_.get();
  if (!p) return;
  const float dt = engine::time().delta_time();
  const engine::Vec3 at = p->position();
  const engine::Vec3 travel = at - last_;
  last_ = at;
  float turned = 0;
  if (dt > 0 && std::hypot(travel.x, travel.z) > kMinTravel) {
    const float wanted = std::atan2(travel.x, travel.z) * engine::kRad2Deg;
    // At 60 degrees a second and a frame of 0.1 s the turn is at most 6 degrees either way.
    turned = engine::clamp(engine::delta_angle(yaw_, wanted), -turn_speed * dt, turn_speed * dt);
    yaw_ += turned;
  }
  if (dt > 0) {
    // With bank 0.2, turning 6 degrees in 0.1 s asks for a roll of -12. With no turn it asks for
    // 0, and the vehicle levels out at 20 degrees a second.
    const float wanted_roll = engine::clamp(-bank * turned / dt, -max_bank, max_bank);
    roll_ = engine::move_towards(roll_, wanted_roll, 20 * dt);
  }
  object().set_position(at);
  object().set_rotation(engine::euler(0, yaw_, roll_));
}

}  // namespace game
