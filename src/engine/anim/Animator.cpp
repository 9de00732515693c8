/*
 * Steps a controller's state machine and turns the result into a pose. Nearly every call goes
 * through ready(), which rebuilds parameter values and layers when the controller pointer has
 * changed. Setters only store values; tick runs advance_states, where advance moves each layer's
 * times and then lets choose and fire start at most one transition, and write_pose then samples
 * the states and stacks the layers. values_, layers_ and clip_slots_ run parallel to the
 * controller's parameters, layers and clips, so an index into one is valid in the other.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/detail/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(Animator) {
  c.field<&Self::controller>("controller");
  c.field<&Self::speed>("speed");
  // The message carries only a state name, so it acts on layer 0 and starts at time 0.
  c.handler<&Self::play_message>("play");
  c.handler<&Self::set_trigger_message>("set_trigger");
  c.handler<&Self::reset_trigger_message>("reset_trigger");
}

void Animator::on_enable() {
  if (auto* sys = AnimationSystem::find()) sys->add(this);
  // Makes the first tick after enabling write a pose even when dt is 0.
  dirty_ = true;
}

void Animator::on_disable() {
  if (auto* sys = AnimationSystem::find()) sys->remove(this);
}

void Animator::set_controller(ControllerAsset c) {
  controller = std::move(c);
  // Rebuilding at once sets dirty_, so a tick with dt 0 already shows the new controller. After a
  // plain assignment to the field, the rebuild waits for the next call that reaches ready().
  ready();
}

// Builds the run-time state when the controller is new: parameters at their
// defaults, every layer in its default state.
bool Animator::ready() const {
  const AnimatorController* c = controller.get();
  // Compares the pointer only, so the usual call costs one test and keeps the current values and
  // states.
  if (c == built_for_) return c != nullptr;
  built_for_ = c;
  values_.clear();
  layers_.clear();
  if (!c) return false;
  for (const ControllerParameter& p : c->parameters()) values_.push_back({p.real, p.whole});
  for (const ControllerLayer& l : c->layers()) layers_.push_back({l.default_state});
  // The bone slots and the number of poses belong to the old controller, so write_pose has to bind
  // again.
  bound_ = false;
  dirty_ = true;
  return true;
}

void Animator::warn_once(const std::string& text) const {
  // The whole text is the key, so a missing name and a wrong type are each reported once.
  if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
  warned_.push_back(text);
  log::warning("Animator on '" + object().name() + "': " + text);
}

const ControllerParameter* Animator::parameter(Name name, ParameterType type) const {
  if (!ready()) return nullptr;
  int i = controller->parameter_index(name);
  if (i < 0) {
    warn_once("controller '" + controller->name() + "' has no parameter '" + name.str() + "'");
    return nullptr;
  }
  const ControllerParameter& p = controller->parameters()[i];
  if (p.type != type) {
    warn_once("parameter '" + p.name + "' is a " + parameter_type_name(p.type) + ", not a " +
              parameter_type_name(type));
    return nullptr;
  }
  // Points into the controller's own parameter list; callers subtract the start of that list to
  // get the index into values_.
  return &p;
}

Animator::ParamValue* Animator::value(Name name, ParameterType type) {
  const ControllerParameter* p = parameter(name, type);
  return p ? &values_[p - controller->parameters().data()] : nullptr;
}

void Animator::set_bool(Name name, bool v) {
  // Booleans and triggers are kept as 0 or 1 in the whole member, which they share with integers.
  if (ParamValue* p = value(name, ParameterType::boolean)) p->whole = v;
}
bool Animator::get_bool(Name name) const {
  const ControllerParameter* p = parameter(name, ParameterType::boolean);
  return p && values_[p - controller->parameters().data()].whole != 0;
}
void Animator::set_float(Name name, float v) {
  if (ParamValue* p = value(name, ParameterType::real)) p->real = v;
}
float Animator::get_float(Name name) const {
  const ControllerParameter* p = parameter(name, ParameterType::real);
  return p ? values_[p - controller->parameters().data()].real : 0.f;
}
void Animator::set_integer(Name name, int v) {
  if (ParamValue* p = value(name, ParameterType::integer)) p->whole = v;
}
int Animator::get_integer(Name name) const {
  const ControllerParameter* p = parameter(name, ParameterType::integer);
  return p ? values_[p - controller->parameters().data()].whole : 0;
}
void Animator::set_trigger(Name name) {
  if (ParamValue* p = value(name, ParameterType::trigger)) p->whole = 1;
}
void Animator::reset_trigger(Name name) {
  if (ParamValue* p = value(name, ParameterType::trigger)) p->whole = 0;
}
bool Animator::has_parameter(Name name) const { return ready() && controller->parameter_index(name) >= 0; }

int Animator::layer_count() const { return ready() ? static_cast<int>(layers_.size()) : 0; }
int Animator::layer_index(std::string_view name) const { return ready() ? controller->layer_index(name) : -1; }

const std::vector<ClipAsset>& Animator::clips() const {
  static const std::vector<ClipAsset> none;
  return ready() ? controller->clips() : none;
}

AnimatorStateInfo Animator::info(const ControllerLayer& cl, int state, float time) const {
  const ControllerState& s = cl.states[state];
  // The speed reported is the state's own speed times the component's.
  return {&s, time, s.length, s.speed * speed};
}

AnimatorStateInfo Animator::current_state(int layer) const {
  if (!ready() || layer < 0 || layer >= layer_count()) return {};
  const Layer& l = layers_[layer];
  return info(controller->layers()[layer], l.state, l.time);
}

AnimatorStateInfo Animator::next_state(int layer) const {
  if (!ready() || layer < 0 || layer >= layer_count() || layers_[layer].next < 0) return {};
  const Layer& l = layers_[layer];
  return info(controller->layers()[layer], l.next, l.next_time);
}

bool Animator::is_in_transition(int layer) const {
  return ready() && layer >= 0 && layer < layer_count() && layers_[layer].next >= 0;
}

void Animator::play(Name state, int layer, float normalized_time) {
  if (!ready() || layer < 0 || layer >= layer_count()) return;
  int s = controller->layers()[layer].find_state(state);
  if (s < 0) {
    warn_once("controller '" + controller->name() + "' has no state '" + state.str() + "'");
    return;
  }
  // Replaces the whole layer, so next falls back to -1 and a blend in progress is dropped.
  layers_[layer] = {s, normalized_time};
  dirty_ = true;
}

// Layer times are normalized, so this is lengths per second: speed 2, state speed 1.5 and length 3
// give 1.
float Animator::rate(const ControllerState& s) const { return speed * s.speed / s.length; }

bool Animator::holds(const ControllerCondition& c) const {
  const ParamValue& v = values_[c.parameter];
  switch (c.test) {
    case ConditionTest::is_true:
      return v.whole != 0;
    case ConditionTest::is_false:
      return v.whole == 0;
    case ConditionTest::greater:
      // The parameter's type decides which member is compared, since each setter fills only one of
      // the two.
      return controller->parameters()[c.parameter].type == ParameterType::real ? v.real > c.real : v.whole > c.whole;
    case ConditionTest::less:
      return controller->parameters()[c.parameter].type == ParameterType::real ? v.real < c.real : v.whole < c.whole;
    case ConditionTest::equals:
      return v.whole == c.whole;
    case ConditionTest::not_equals:
      return v.whole != c.whole;
  }
  return false;
}

const ControllerTransition* Animator::choose(const ControllerLayer& cl, const Layer& l) const {
  auto passes = [&](const ControllerTransition& t) {
    // A transition from any state into the current one is skipped unless it allows this; otherwise
    // it would restart the state on every update while its conditions hold.
    if (t.from < 0 && t.to == l.state && !t.to_self) return false;
    // Time keeps counting past 1, so an exit time of 0.9 also passes at 1.7, in a later round of a
    // loop.
    if (t.has_exit_time && l.time < t.exit_time) return false;
    // An empty condition list passes, so such a transition depends on its exit time alone, or
    // fires at the next chance if it has none.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return holds(c); });
  };
  for (int i : cl.any_state)
    if (passes(cl.transitions[i])) return &cl.transitions[i];
  for (int i : cl.states[l.state].transitions)
    if (passes(cl.transitions[i])) return &cl.transitions[i];
  return nullptr;
}

void Animator::fire(const ControllerTransition& t, Layer& l) {
  // Only triggers tested by the transition that fires are cleared; others stay set for later
  // updates.
  for (const ControllerCondition& c : t.conditions)
    if (controller->parameters()[c.parameter].type == ParameterType::trigger) values_[c.parameter].whole = 0;
  if (t.blend <= 0) {
    // An instant change resets the layer to the new state at time 0. Returning here also means
    // that next is set only with a blend length above 0, which write_pose divides by.
    l = {t.to};
    return;
  }
  l.next = t.to;
  l.next_time = 0;
  l.blend = 0;
  l.blend_length = t.blend;
}

void Animator::advance(const ControllerLayer& cl, Layer& l, float dt) {
  l.time += rate(cl.states[l.state]) * dt;
  if (l.next >= 0) {
    // The state being entered runs during the blend as well, so its motion is already under way
    // when it takes over.
    l.next_time += rate(cl.states[l.next]) * dt;
    // Blends follow the component's speed: at speed 2, a blend of 0.25 seconds takes 0.125.
    l.blend += dt * speed;
    if (l.blend < l.blend_length) return;
    // The entered state keeps the time it has reached. Control then falls through, so a new
    // transition may start in the same update.
    l = {l.next, l.next_time};
  }
  // At most one transition per update: a chain of instant ones takes a frame each.
  if (const ControllerTransition* t = choose(cl, l)) fire(*t, l);
}

void Animator::advance_states(float dt) {
  // Without elapsed time no transition is tested, so triggers set during a pause stay set until
  // time moves again.
  if (dt <= 0 || !ready()) return;
  const auto& layers = controller->layers();
  for (std::size_t i = 0; i < layers.size(); ++i) advance(layers[i], layers_[i], dt);
}

void Animator::tick(float dt) {
  if (dt <= 0 && !dirty_) return;
  advance_states(dt);
  write_pose();
  // Cleared last, because ready() may set it again during the calls above.
  dirty_ = false;
}

void Animator::add_state(PoseBuffer& pose, const ControllerState& s, float normalized, float weight) const {
  if (s.clip < 0 || weight <= 0) return;
  const AnimationClip& clip = *controller->clips()[s.clip];
  // The normalized time is scaled by the clip's own length before wrapping: 1.25 on a looping clip
  // of 2 seconds gives 2.5, which wraps to 0.5.
  float t = AnimationClip::wrap_time(normalized * clip.length(), clip.length(), s.wrap);
  pose.add(clip, clip_slots_[s.clip], t, weight);
}

void Animator::write_pose() {
  if (!ready()) return;
  if (!bound_) {
    bones_.clear();
    clip_slots_.clear();
    // All clips are bound before any pose is reset, because binding determines how many bones each
    // pose must hold.
    for (const ClipAsset& c : controller->clips()) clip_slots_.push_back(bones_.bind(object(), *c));
    poses_.resize(layers_.size());
    bound_ = true;
  }
  const auto& layers = controller->layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& l = layers_[i];
    PoseBuffer& pose = poses_[i];
    pose.reset(bones_.size());
    // The two weights add up to 1: 0.1 seconds into a blend of 0.4 gives b = 0.25, so the old
    // state counts 0.75 and the new one 0.25.
    float b = l.next >= 0 ? clamp01(l.blend / l.blend_length) : 0.f;
    add_state(pose, layers[i].states[l.state], l.time, 1 - b);
    if (l.next >= 0) add_state(pose, layers[i].states[l.next], l.next_time, b);
    pose.resolve();
    // Layer 0 is the base and later layers go over it in order, each by its own weight. Both poses
    // must be resolved first, which holds because layer 0 is handled first.
    if (i > 0) poses_[0].blend_over(pose, layers[i].weight);
  }
  poses_[0].write(bones_);
}

}  // namespace engine
