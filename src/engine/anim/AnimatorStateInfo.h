#pragma once
// A snapshot of the state a controller layer is in (or blending to).
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  const ControllerState* state = nullptr;  // null: no controller, or no next state
  // Runs of the state since it was entered: 1.5 is half-way through a loop's
  // second run. Non-looping states keep counting past 1 as they hold.
  float normalized_time = 0;
  float length = 0;  // seconds of one run at speed 1
  float speed = 1;   // the state's speed times the animator's

  bool valid() const { return state != nullptr; }
  bool is_name(Name name) const { return state && state->name_id == name; }
  bool is_tag(Name tag) const { return state && !state->tag.empty() && state->tag_id == tag; }
  const std::string& name() const;
  const std::string& tag() const;
  bool loop() const { return state && state->loop; }
};

inline const std::string& AnimatorStateInfo::name() const {
  static const std::string none;
  return state ? state->name : none;
}

inline const std::string& AnimatorStateInfo::tag() const {
  static const std::string none;
  return state ? state->tag : none;
}

}  // namespace engine
