/*
 * Turns the data tree of a controller into a shared read-only asset. parse makes an empty
 * controller and a reader fills it in one pass: parameters first, because conditions look them up
 * by name, then the layers in list order. Within a layer all states are read before the default
 * state and the transitions, which refer to them. References by name become indexes into the
 * parameter, clip, state and transition lists, so these lists may be appended to but not
 * reordered.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/detail/KnownKeys.h"
#include "engine/base/DataNode.h"

namespace engine {
namespace {

// The cast matters: isspace is undefined for a negative char, which a byte of non-ASCII text can
// be. Text of only spaces gives an empty string.
std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// Succeeds only if strtof consumed the whole text: "3x" stops at the x and is refused. Trailing
// spaces would be refused too, so callers trim first. On failure out may still have been written.
bool parse_number(const std::string& s, float& out) {
  // Without this test an empty text would pass as 0, since strtof stops at its start, which is
  // also its end.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

const char* kConditionForms = "\"name\", \"!name\" or \"name <op> number\" with op one of > < == !=";

}  // namespace

const char* parameter_type_name(ParameterType type) {
  switch (type) {
    case ParameterType::boolean:
      return "bool";
    case ParameterType::real:
      return "float";
    case ParameterType::integer:
      return "int";
    case ParameterType::trigger:
      return "trigger";
  }
  // Reached only by a value outside the enum.
  return "?";
}

// Compares Name ids rather than text. Returns -1 when nothing matches, which the reader uses both
// to detect duplicates and to report unknown states.
int ControllerLayer::find_state(Name name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name_id == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::layer_index(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Stands outside the unnamed namespace because the friend declaration in AnimatorController names
// engine::ControllerReader; moved inside, it would lose access to the private lists.
class ControllerReader {
 public:
  explicit ControllerReader(AnimatorController& c) : c_(c) {}

  void read(const DataNode& root) {
    check_known_keys(root, {"parameters", "layers"}, "a controller");
    // Parameters are optional, but a condition in any layer can then only fail, as its lookup
    // finds nothing.
    if (auto p = root.find("parameters")) read_parameters(*p);
    DataNode layers = root["layers"];
    if (!layers.is_array() || layers.size() == 0) layers.expect("a list of at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i) read_layer(layers.at(i), i);
  }

 private:
  void read_parameters(const DataNode& n) {
    if (!n.is_object()) n.expect("an object of parameter names");
    for (const std::string& key : n.keys()) {
      DataNode p = n[key];
      ControllerParameter param;
      param.name = key;
      param.id = Name(key);
      // A parameter is written either as its bare type, "speed": "float", or as an object with
      // "type" and "default". The short form leaves type pointing at the value itself.
      DataNode type = p;
      if (p.is_object()) {
        check_known_keys(p, {"type", "default"}, "a parameter");
        type = p["type"];
      }
      param.type = read_type(type);
      std::optional<DataNode> d = p.is_object() ? p.find("default") : std::optional<DataNode>();
      if (d) read_default(*d, param);
      // The table is indexed by Name id and grows to fit. With 3 entries and an id of 7 it is
      // resized to 8: entries 3 to 6 become -1, meaning no such parameter, and entry 7 receives
      // the index the parameter is about to get.
      if (param.id.id() >= c_.by_name_.size()) c_.by_name_.resize(param.id.id() + 1, -1);
      c_.by_name_[param.id.id()] = static_cast<int>(c_.parameters_.size());
      c_.parameters_.push_back(param);
    }
  }

  static ParameterType read_type(const DataNode& n) {
    // A value that is not a string becomes empty text, matches no type and so ends in the same
    // error as a misspelt one.
    std::string s = n.is_string() ? n.as_string() : "";
    if (s == "bool") return ParameterType::boolean;
    if (s == "float") return ParameterType::real;
    if (s == "int") return ParameterType::integer;
    if (s == "trigger") return ParameterType::trigger;
    n.expect("a parameter type: bool, float, int or trigger");
  }

  static void read_default(const DataNode& d, ControllerParameter& p) {
    switch (p.type) {
      case ParameterType::boolean:
        p.whole = d.as_bool();
        break;
      case ParameterType::real:
        p.real = d.as_float();
        break;
      case ParameterType::integer:
        p.whole = d.as_int();
        break;
      case ParameterType::trigger:
        d.fail("expected no default: a trigger starts unset");
    }
  }

  void read_layer(const DataNode& n, std::size_t index) {
    check_known_keys(n, {"name", "weight", "default", "states", "transitions"}, "a layer");
    ControllerLayer layer;
    // Unnamed layers are named by position: the first is "base", the third is "layer 2". Such a
    // name takes part in the duplicate check like a written one.
    layer.name = n.has("name") ? n["name"].as_string() : index == 0 ? "base" : "layer " + std::to_string(index);
    // Compares with earlier layers only, since this one joins the controller at the end of the
    // function.
    if (c_.layer_index(layer.name) >= 0) n["name"].fail("expected a layer name not used before");
    if (auto w = n.find("weight")) {
      if (index == 0) w->fail("expected no weight on the base layer (it always weighs 1)");
      layer.weight = w->as_float();
      if (layer.weight < 0 || layer.weight > 1) w->fail("expected a weight from 0 to 1");
    }
    DataNode states = n["states"];
    if (!states.is_array() || states.size() == 0) states.expect("a list of at least one state");
    for (std::size_t i = 0; i < states.size(); ++i) read_state(states.at(i), layer);
    // Left out, the default stays 0, the first state in the list, which exists because an empty
    // list was refused above.
    if (auto d = n.find("default")) layer.default_state = state_of(*d, layer);
    if (auto t = n.find("transitions")) {
      if (!t->is_array()) t->expect("a list of transitions");
      for (std::size_t i = 0; i < t->size(); ++i) read_transition(t->at(i), layer);
    }
    c_.layers_.push_back(std::move(layer));
  }

  void read_state(const DataNode& n, ControllerLayer& layer) {
    check_known_keys(n, {"name", "tag", "motion", "speed", "loop", "length"}, "a state");
    ControllerState s;
    DataNode name = n["name"];
    s.name = name.as_string();
    // "any" is reserved because a transition's "from" uses that word for every state of the layer.
    if (s.name.empty() || s.name == "any") name.expect("a state name other than \"\" and \"any\"");
    s.name_id = Name(s.name);
    if (layer.find_state(s.name_id) >= 0) name.fail("expected a state name not used before in this layer");
    if (auto t = n.find("tag")) {
      s.tag = t->as_string();
      s.tag_id = Name(s.tag);
    }
    if (auto m = n.find("motion")) {
      s.clip = clip_index(*m);
      const AnimationClip& clip = *c_.clips_[s.clip];
      s.length = clip.length();
      // The clip decides whether the state loops unless "loop" below overrides it.
      s.loop = clip.wrap_mode() == WrapMode::loop || clip.wrap_mode() == WrapMode::ping_pong;
      if (auto l = n.find("length")) l->fail("expected no length: a state with a motion lasts as long as its clip");
    } else if (auto l = n.find("length")) {
      s.length = l->as_float();
      // Written as a negated comparison so that NaN is refused along with 0 and negative lengths.
      if (!(s.length > 0)) l->fail("expected a length in seconds above 0");
    }
    if (auto sp = n.find("speed")) s.speed = sp->as_float();
    if (auto lp = n.find("loop")) s.loop = lp->as_bool();
    // Looping and the way of looping are settled separately. A ping-pong clip keeps going back and
    // forth while the state loops, but "loop": false makes it hold its end. A clip of another wrap
    // mode with "loop": true restarts from the beginning. A state without a clip has index -1, so
    // the index is tested before the list is read.
    bool pingpong = s.clip >= 0 && c_.clips_[s.clip]->wrap_mode() == WrapMode::ping_pong;
    s.wrap = !s.loop ? WrapMode::clamp_forever : pingpong ? WrapMode::ping_pong : WrapMode::loop;
    layer.states.push_back(std::move(s));
  }

  // The library's cache returns the same pointer for the same name, so comparing pointers is
  // enough to store a clip shared by several states once and give them one index.
  int clip_index(const DataNode& n) {
    ClipAsset clip = detail::decode_clip(n);
    auto& clips = c_.clips_;
    auto it = std::find(clips.begin(), clips.end(), clip);
    if (it != clips.end()) return static_cast<int>(it - clips.begin());
    clips.push_back(clip);
    return static_cast<int>(clips.size()) - 1;
  }

  // Resolves a name to its index in the layer, or fails with the list of states read so far. That
  // list is complete only because read_layer calls this after its state loop.
  static int state_of(const DataNode& n, const ControllerLayer& layer) {
    std::string name = n.as_string();
    int s = layer.find_state(Name(name));
    if (s < 0) {
      std::string all;
      for (auto& st : layer.states) all += (all.empty() ? "" : ", ") + st.name;
      n.fail("unknown state \"" + name + "\" (layer \"" + layer.name + "\" has: " + all + ")");
    }
    return s;
  }

  void read_transition(const DataNode& n, ControllerLayer& layer) {
    check_known_keys(n, {"from", "to", "when", "exit_time", "has_exit_time", "blend", "to_self"}, "a transition");
    ControllerTransition t;
    t.to = state_of(n["to"], layer);
    if (auto w = n.find("when")) {
      if (!w->is_array()) w->expect("a list of conditions");
      for (std::size_t i = 0; i < w->size(); ++i) t.conditions.push_back(read_condition(w->at(i)));
    }
    if (auto e = n.find("exit_time")) {
      t.exit_time = e->as_float();
      if (t.exit_time < 0) e->fail("expected a normalized time of 0 or more");
      // Giving an exit time switches it on. An explicit "has_exit_time" is read afterwards and
      // wins, so false keeps the number but disables it, and true alone uses the default time of
      // 1.
      t.has_exit_time = true;
    }
    if (auto h = n.find("has_exit_time")) t.has_exit_time = h->as_bool();
    if (auto b = n.find("blend")) {
      t.blend = b->as_float();
      if (t.blend < 0) b->fail("expected a blend duration in seconds, 0 or more");
    }
    if (auto s = n.find("to_self")) t.to_self = s->as_bool();
    // Checked after the override above, so an exit time that was switched off does not count.
    if (t.conditions.empty() && !t.has_exit_time)
      n.fail("expected conditions (\"when\") or an exit time: without either it would fire at once, every time");
    // One entry with several sources becomes one transition per source. With 3 transitions already
    // stored, "from": ["idle", "walk"] adds numbers 3 and 4, alike except for from, and each state
    // records its own. Appending in reading order is what keeps the per-state and any-state lists
    // in file order.
    for (int from : read_from(n["from"], layer)) {
      t.from = from;
      auto index = static_cast<int>(layer.transitions.size());
      layer.transitions.push_back(t);
      if (from < 0)
        layer.any_state.push_back(index);
      else
        layer.states[from].transitions.push_back(index);
    }
  }

  // Returns -1 alone for "any". Inside a list "any" is looked up as a state name and fails, since
  // no state can have it.
  static std::vector<int> read_from(const DataNode& n, const ControllerLayer& layer) {
    if (n.is_string() && n.as_string() == "any") return {-1};
    if (n.is_string()) return {state_of(n, layer)};
    if (!n.is_array() || n.size() == 0) n.expect("a state name, \"any\" or a list of state names");
    std::vector<int> out;
    for (std::size_t i = 0; i < n.size(); ++i) out.push_back(state_of(n.at(i), layer));
    return out;
  }

  // Splits the text at the first operator character and checks that the test suits the parameter's
  // type. "speed > 0.5" gives the name "speed", the operator ">" and the number 0.5, stored in
  // real for a float parameter.
  ControllerCondition read_condition(const DataNode& n) {
    if (!n.is_string()) n.expect(std::string("a condition ") + kConditionForms);
    std::string text = trim(n.as_string());
    // A leading "!" negates only when there is no "=" anywhere, which keeps text with "!=" or "=="
    // out of the bare form.
    bool negated = !text.empty() && text[0] == '!' && text.find('=') == std::string::npos;
    if (negated) text = trim(text.substr(1));
    std::size_t op_at = text.find_first_of("<>=!");
    std::string name = trim(text.substr(0, op_at));
    ControllerCondition c;
    c.parameter = parameter_of(n, name);
    const ControllerParameter& p = c_.parameters_[c.parameter];
    if (op_at == std::string::npos) return bare_condition(n, p, c, negated);

    // Takes two characters when the second is "=". So "hp >= 3" yields ">=", which passes the
    // number check and is then refused as an unknown operator instead of being read as ">"
    // followed by "= 3".
    std::string op = text.substr(op_at, text.size() > op_at + 1 && text[op_at + 1] == '=' ? 2 : 1);
    std::string rhs = trim(text.substr(op_at + op.size()));
    float value = 0;
    if (!parse_number(rhs, value)) n.fail("expected a number after \"" + op + "\" in " + kConditionForms);
    if (op == ">")
      c.test = ConditionTest::greater;
    else if (op == "<")
      c.test = ConditionTest::less;
    else if (op == "==")
      c.test = ConditionTest::equals;
    else if (op == "!=")
      c.test = ConditionTest::not_equals;
    else
      n.fail("expected a condition " + std::string(kConditionForms));

    if (p.type == ParameterType::real) {
      if (c.test != ConditionTest::greater && c.test != ConditionTest::less)
        n.fail("expected > or < for the float parameter \"" + p.name + "\"");
      c.real = value;
    } else if (p.type == ParameterType::integer) {
      // The round trip through int drops any fraction: 2.5 becomes 2 and differs, while 2.0 passes
      // and is stored as 2.
      if (value != static_cast<float>(static_cast<int>(value)))
        n.fail("expected a whole number to compare with the int parameter \"" + p.name + "\"");
      c.whole = static_cast<int>(value);
    } else {
      n.fail("expected \"" + p.name + "\"" + (p.type == ParameterType::boolean ? " or \"!" + p.name + "\"" : "") +
             ": it is a " + parameter_type_name(p.type) + ", not a number");
    }
    return c;
  }

  // Handles a condition without an operator, which only bools and triggers allow. Numbers need a
  // comparison, and a trigger cannot be negated.
  static ControllerCondition bare_condition(const DataNode& n, const ControllerParameter& p, ControllerCondition c,
                                            bool negated) {
    if (p.type == ParameterType::real || p.type == ParameterType::integer)
      n.fail("expected a comparison such as \"" + p.name + " > 0\": \"" + p.name + "\" is a " +
             parameter_type_name(p.type));
    if (negated && p.type == ParameterType::trigger)
      n.fail("expected \"" + p.name + "\" without \"!\": a trigger is only tested for being set");
    c.test = negated ? ConditionTest::is_false : ConditionTest::is_true;
    return c;
  }

  int parameter_of(const DataNode& n, const std::string& name) {
    int i = c_.parameter_index(Name(name));
    if (i >= 0) return i;
    std::string all;
    for (auto& p : c_.parameters_) all += (all.empty() ? "" : ", ") + p.name;
    n.fail("unknown parameter \"" + name + "\" (the controller has: " + (all.empty() ? "none" : all) + ")");
  }

  AnimatorController& c_;
};

// The controller is mutable only while the reader fills it; callers receive a pointer to const. If
// reading throws, the half-filled object is released and never returned.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const DataNode& root, std::string name) {
  auto c = std::make_shared<AnimatorController>();
  c->name_ = std::move(name);
  ControllerReader(*c).read(root);
  return c;
}

}  // namespace engine
