#pragma once
// Finds what the bot could shoot at: live soldiers and vehicles whose aim
// point the camera can see past the cover, and among them the one the view
// has to turn least toward.
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace app {

// A structure is any other enemy object to destroy (a radio mast): it takes
// many hits and never fires.
enum class TargetKind { soldier, helicopter, humvee, structure };

struct Target {
  engine::Object* object = nullptr;  // the soldier's or vehicle's root
  engine::Vec3 aim_point{0.f};
  float distance = 0;
  TargetKind kind = TargetKind::soldier;
  bool fighting = false;  // a soldier in its fighting stance, or any vehicle (their guns fire on their own)
};

class TargetPicker {
 public:
  // The visible target nearest to the crosshair, preferring `current` while
  // it stays visible so that the aim does not jump between targets. Vehicles
  // come first, then soldiers who fight, then the ones still walking about.
  std::optional<Target> pick(const engine::Camera& camera, engine::Object* current);

  // A person sees only what is on the screen: with this set a target must be
  // in the view, not merely in the line of sight from the eye.
  void set_screen_only(bool on) { screen_only_ = on; }
  // Seen at the last pick or within the few seconds before it.
  bool seen_recently(const engine::Object* target) const;
  // Soldiers firing among those seen at the last pick.
  int seen_fighting() const { return seen_fighting_; }

  // True when the ray through the screen centre hits `target`'s tree first.
  static bool under_crosshair(const engine::Camera& camera, const engine::Object& target);

  // Live soldiers that fight back, seen or not: their shots give them away.
  static int fighting_soldiers();

  // Soldiers the bot gave up on (out of the view's reach) are left alone a while.
  void avoid(engine::Object* target, double until_game_time);

 private:
  static std::vector<engine::Object*> live_targets();
  std::optional<Target> visible_aim(const engine::Camera& camera, engine::Object& target) const;
  bool avoided(engine::Object* target, double now) const;
  void note_seen(engine::Object* target, double now);

  struct Avoided {
    engine::Ref<engine::Object> target;
    double until = 0;
  };
  std::vector<Avoided> avoided_;
  bool screen_only_ = false;
  struct Seen {
    engine::Ref<engine::Object> target;
    double at = 0;
  };
  std::vector<Seen> seen_;
  int seen_fighting_ = 0;
};

}  // namespace app
