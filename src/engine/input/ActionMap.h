#pragma once
// Named actions ("fire", "pause", ...) and the inputs that trigger them: keys
// by name, mouse buttons, wheel directions and gamepad buttons (the triggers
// among them). The game fills one from its table of defaults; a rebinding
// screen can replace any action's inputs and keep them as text ("key:q",
// "mouse:1", "wheel:up", "pad:righttrigger").
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputBinding {
  enum class Kind { key, mouse_button, wheel_up, wheel_down, pad_button };
  Kind kind = Kind::key;
  std::string key;  // lower case, as the input system names keys; a pad button's SDL name
  int button = 0;   // 0 left, 1 right, 2 middle

  static InputBinding key_named(std::string name);
  static InputBinding mouse(int button);
  static InputBinding wheel(bool up);
  static InputBinding pad(std::string button);
  // "key:q", "mouse:0".."mouse:2", "wheel:up", "wheel:down", "pad:" and a
  // pad button's name; nothing for anything else.
  static std::optional<InputBinding> parse(std::string_view text);
  std::string text() const;
  bool is_pad() const { return kind == Kind::pad_button; }
  bool operator==(const InputBinding&) const = default;
};

// The gamepad buttons by SDL's names, the triggers included.
bool is_pad_button_name(std::string_view name);

class ActionMap {
 public:
  void bind(std::string action, std::vector<InputBinding> inputs);
  // Every action in name order.
  std::vector<std::string> actions() const;
  // Empty for an action nobody bound.
  const std::vector<InputBinding>& inputs(std::string_view action) const;

  // Against the running world's input system.
  bool held(std::string_view action) const;
  bool pressed(std::string_view action) const;   // this frame (a wheel notch counts)
  bool released(std::string_view action) const;  // this frame

 private:
  std::map<std::string, std::vector<InputBinding>, std::less<>> map_;
};

}  // namespace engine
