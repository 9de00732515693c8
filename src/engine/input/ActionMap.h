#pragma once
// Named actions ("fire", "pause", ...) and the inputs that trigger them: keys
// by name, mouse buttons and wheel directions. The game fills one from its
// table of defaults; a rebinding screen can replace any action's inputs and
// keep them as text ("key:q", "mouse:1", "wheel:up").
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputBinding {
  enum class Kind { key, mouse_button, wheel_up, wheel_down };
  Kind kind = Kind::key;
  std::string key;  // lower case, as the input system names keys
  int button = 0;   // 0 left, 1 right, 2 middle

  static InputBinding key_named(std::string name);
  static InputBinding mouse(int button);
  static InputBinding wheel(bool up);
  // "key:q", "mouse:0".."mouse:2", "wheel:up", "wheel:down"; nothing for anything else.
  static std::optional<InputBinding> parse(std::string_view text);
  std::string text() const;
  bool operator==(const InputBinding&) const = default;
};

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
