#pragma once
// Runs an animation controller (a state machine asset) on the bones below
// its object: parameters set by game code choose the states, the states'
// clips make the pose. The AnimationSystem advances it after the frame ticks.
//
// Each update, per layer: time advances; a blend in progress goes on (no
// transition starts during a blend); otherwise the first transition that
// holds fires (from any state first, then from the current state, in file
// order) and consumes the triggers it tested. The current state is the one
// being left until its blend ends; next_state() is the one being entered.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/anim/detail/BoneSet.h"
#include "engine/anim/detail/PoseBuffer.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Animator : public Component {
  FARSHOT_COMPONENT(Animator, Component)
 public:
  ControllerAsset controller;
  float speed = 1;  // playback speed of every state and blend

  // Parameters. A name the controller lacks, or of another type, logs one
  // warning per name and reads as false / 0.
  void set_bool(Name name, bool value);
  bool get_bool(Name name) const;
  void set_float(Name name, float value);
  float get_float(Name name) const;
  void set_integer(Name name, int value);
  int get_integer(Name name) const;
  // Set until a transition that tests it fires, or until reset.
  void set_trigger(Name name);
  void reset_trigger(Name name);
  bool has_parameter(Name name) const;

  AnimatorStateInfo current_state(int layer = 0) const;
  AnimatorStateInfo next_state(int layer = 0) const;
  bool is_in_transition(int layer = 0) const;
  int layer_count() const;
  int layer_index(std::string_view name) const;
  // Jumps to a state at once (no blend), at a normalized time.
  void play(Name state, int layer = 0, float normalized_time = 0);
  // Every clip the controller's states play.
  const std::vector<ClipAsset>& clips() const;
  void set_controller(ControllerAsset c);

  // The state machine alone (the benchmark times it apart from the pose).
  void advance_states(float dt);
  // Update and pose (the AnimationSystem).
  void tick(float dt);
  void write_pose();
  void rebind() { bound_ = false; }

  void on_enable() override;
  void on_disable() override;

 private:
  struct Layer {
    int state = 0;
    float time = 0;  // normalized
    int next = -1;
    float next_time = 0;
    float blend = 0, blend_length = 0;  // seconds
  };
  struct ParamValue {
    float real = 0;
    int whole = 0;
  };

  bool ready() const;
  const ControllerParameter* parameter(Name name, ParameterType type) const;
  ParamValue* value(Name name, ParameterType type);
  void warn_once(const std::string& text) const;
  float rate(const ControllerState& s) const;
  void advance(const ControllerLayer& cl, Layer& l, float dt);
  const ControllerTransition* choose(const ControllerLayer& cl, const Layer& l) const;
  bool holds(const ControllerCondition& c) const;
  void fire(const ControllerTransition& t, Layer& l);
  void add_state(PoseBuffer& pose, const ControllerState& s, float normalized, float weight) const;
  AnimatorStateInfo info(const ControllerLayer& cl, int state, float time) const;
  void play_message(const std::string& state) { play(state); }
  void set_trigger_message(const std::string& name) { set_trigger(name); }
  void reset_trigger_message(const std::string& name) { reset_trigger(name); }

  mutable const AnimatorController* built_for_ = nullptr;
  mutable std::vector<ParamValue> values_;
  mutable std::vector<Layer> layers_;
  mutable std::vector<std::string> warned_;
  // Set again by ready() when the controller changes.
  mutable bool bound_ = false;
  mutable bool dirty_ = true;
  BoneSet bones_;
  std::vector<std::vector<int>> clip_slots_;
  std::vector<PoseBuffer> poses_;
};

}  // namespace engine
