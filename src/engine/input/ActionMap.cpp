/*
 * Maps action names to lists of bindings and answers whether an action is held, pressed or
 * released by asking the input namespace about its bindings until one says yes. No input state is
 * kept here, so answers follow the running world. Bindings come from the factory functions or from
 * parse, which reads the form that text writes, so they can be stored as text and read back.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"

namespace engine {
namespace {

using Kind = InputBinding::Kind;

// A wheel has no held state: a turn counts while wheel() is non-zero, so held and pressed share
// this test and released leaves it out.
bool wheel_turned(const InputBinding& b) {
  const float w = input::wheel();
  return (b.kind == Kind::wheel_up && w > 0) || (b.kind == Kind::wheel_down && w < 0);
}

// The two triggers are axes in SDL but can be bound as buttons here. Names must match exactly, in
// lower case.
constexpr std::string_view kPadButtons[] = {"a",
                                            "b",
                                            "x",
                                            "y",
                                            "back",
                                            "guide",
                                            "start",
                                            "leftstick",
                                            "rightstick",
                                            "leftshoulder",
                                            "rightshoulder",
                                            "dpup",
                                            "dpdown",
                                            "dpleft",
                                            "dpright",
                                            "lefttrigger",
                                            "righttrigger"};

}  // namespace

bool is_pad_button_name(std::string_view name) {
  return std::find(std::begin(kPadButtons), std::end(kPadButtons), name) != std::end(kPadButtons);
}

InputBinding InputBinding::pad(std::string button) {
  InputBinding b;
  b.kind = Kind::pad_button;
  b.key = std::move(button);
  return b;
}

InputBinding InputBinding::key_named(std::string name) {
  // Lower case makes parse("key:Q") equal to a binding for "q". The lambda takes unsigned char
  // because tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  InputBinding b;
  b.key = std::move(name);
  return b;
}

InputBinding InputBinding::mouse(int button) {
  InputBinding b;
  b.kind = Kind::mouse_button;
  b.button = button;
  return b;
}

InputBinding InputBinding::wheel(bool up) {
  InputBinding b;
  b.kind = up ? Kind::wheel_up : Kind::wheel_down;
  return b;
}

std::optional<InputBinding> InputBinding::parse(std::string_view text) {
  // Only the first colon splits, so "key::" yields a key named ":".
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(0, colon), value = text.substr(colon + 1);
  if (kind == "key" && !value.empty()) return key_named(std::string(value));
  // One digit from 0 to 2, so "mouse:3" and "mouse:10" give nothing. The size test also guards
  // value[0] against an empty value.
  if (kind == "mouse" && value.size() == 1 && value[0] >= '0' && value[0] <= '2') return mouse(value[0] - '0');
  if (kind == "wheel" && (value == "up" || value == "down")) return wheel(value == "up");
  if (kind == "pad" && is_pad_button_name(value)) return pad(std::string(value));
  return std::nullopt;
}

std::string InputBinding::text() const {
  switch (kind) {
    case Kind::key:
      return "key:" + key;
    case Kind::mouse_button:
      return "mouse:" + std::to_string(button);
    case Kind::wheel_up:
      return "wheel:up";
    case Kind::wheel_down:
      return "wheel:down";
    case Kind::pad_button:
      return "pad:" + key;
  }
  return {};
}

void ActionMap::bind(std::string action, std::vector<InputBinding> inputs) {
  // Replaces the whole list; an action already bound does not keep its old inputs.
  map_[std::move(action)] = std::move(inputs);
}

std::vector<std::string> ActionMap::actions() const {
  std::vector<std::string> names;
  for (const auto& [name, inputs] : map_) names.push_back(name);
  return names;
}

const std::vector<InputBinding>& ActionMap::inputs(std::string_view action) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<InputBinding> none;
  auto it = map_.find(action);
  return it == map_.end() ? none : it->second;
}

bool ActionMap::held(std::string_view action) const {
  // Both calls to inputs return the same vector, so the iterators form one range; an unbound
  // action gives an empty range and so false.
  return std::any_of(inputs(action).begin(), inputs(action).end(), [](const InputBinding& b) {
    if (b.kind == Kind::key) return input::key(b.key);
    if (b.kind == Kind::mouse_button) return input::mouse_button(b.button);
    if (b.kind == Kind::pad_button) return input::pad_button(b.key);
    return wheel_turned(b);
  });
}

bool ActionMap::pressed(std::string_view action) const {
  return std::any_of(inputs(action).begin(), inputs(action).end(), [](const InputBinding& b) {
    if (b.kind == Kind::key) return input::key_down(b.key);
    if (b.kind == Kind::mouse_button) return input::mouse_button_down(b.button);
    if (b.kind == Kind::pad_button) return input::pad_button_down(b.key);
    return wheel_turned(b);
  });
}

bool ActionMap::released(std::string_view action) const {
  // Each binding is judged alone: with two keys bound, letting go of one reports a release even
  // while the other is down.
  return std::any_of(inputs(action).begin(), inputs(action).end(), [](const InputBinding& b) {
    if (b.kind == Kind::key) return input::key_up(b.key);
    if (b.kind == Kind::mouse_button) return input::mouse_button_up(b.button);
    if (b.kind == Kind::pad_button) return input::pad_button_up(b.key);
    return false;
  });
}

}  // namespace engine
