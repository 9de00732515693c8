#pragma once
// A state machine asset from assets/animators/<name>.json: parameters with
// defaults and layers of states joined by conditional transitions. Checked
// when read (unknown states or parameters, conditions of the wrong kind), so
// a running Animator never meets a broken machine. The format is in
// docs/data-formats.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Name.h"

namespace engine {

class DataNode;

enum class ParameterType { boolean, real, integer, trigger };

struct ControllerParameter {
  std::string name;
  Name id;
  ParameterType type = ParameterType::boolean;
  float real = 0;  // default of a float parameter
  int whole = 0;   // default of an int; 0 or 1 for a bool (triggers start unset)
};

enum class ConditionTest { is_true, is_false, greater, less, equals, not_equals };

struct ControllerCondition {
  int parameter = 0;
  ConditionTest test = ConditionTest::is_true;
  float real = 0;  // threshold of a float
  int whole = 0;   // threshold of an int
};

struct ControllerTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<ControllerCondition> conditions;
  bool has_exit_time = false;
  float exit_time = 1;   // normalized time of the state it leaves
  float blend = 0;       // seconds
  bool to_self = false;  // an any-state transition may restart its own state
};

struct ControllerState {
  std::string name, tag;
  Name name_id, tag_id;
  int clip = -1;  // into AnimatorController::clips(), -1 for none
  float speed = 1;
  bool loop = false;
  float length = 1;                         // seconds at speed 1: the clip's, or the "length" given
  WrapMode wrap = WrapMode::clamp_forever;  // how the clip samples past its end
  std::vector<int> transitions;             // leaving this state, in file order
};

struct ControllerLayer {
  std::string name;
  float weight = 1;
  int default_state = 0;
  std::vector<ControllerState> states;
  std::vector<ControllerTransition> transitions;
  std::vector<int> any_state;  // transitions from any state, in file order
  int find_state(Name name) const;
};

class AnimatorController {
 public:
  // Throws DataError naming the place of the fault.
  static std::shared_ptr<const AnimatorController> parse(const DataNode& root, std::string name);

  const std::string& name() const { return name_; }
  const std::vector<ControllerParameter>& parameters() const { return parameters_; }
  const std::vector<ControllerLayer>& layers() const { return layers_; }
  // Every clip a state plays, each once.
  const std::vector<ClipAsset>& clips() const { return clips_; }
  int parameter_index(Name name) const { return name.id() < by_name_.size() ? by_name_[name.id()] : -1; }
  int layer_index(std::string_view name) const;

 private:
  friend class ControllerReader;
  std::string name_;
  std::vector<ControllerParameter> parameters_;
  std::vector<ControllerLayer> layers_;
  std::vector<ClipAsset> clips_;
  std::vector<int> by_name_;  // parameter index by Name id, -1 for none
};

using ControllerAsset = std::shared_ptr<const AnimatorController>;

const char* parameter_type_name(ParameterType type);

}  // namespace engine
