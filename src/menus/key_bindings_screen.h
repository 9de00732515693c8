#pragma once
// The rebinding screen: one row an action (`actions`, with its caption's key
// in `captions`) showing its keys and mouse inputs and its gamepad buttons.
// CHANGE (change, by row) shows `prompt` and waits for the next key, mouse
// button or wheel notch, which then triggers that action alone (it leaves
// any other action it triggered) and is stored; Escape or the gamepad's B
// cancels the wait. RESET (reset_all) brings back every default. Keys the
// game keeps for itself (F3, F11, F12) are not taken.
#include <string>
#include <vector>

#include "engine/input/ActionMap.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class key_bindings_screen : public engine::Component {
  FARSHOT_COMPONENT(key_bindings_screen, engine::Component)
 public:
  std::vector<std::string> actions, captions;                   // by row
  std::vector<engine::Ref<engine::Text>> key_texts, pad_texts;  // by row
  engine::Ref<engine::Object> prompt;
  engine::Ref<engine::Text> prompt_action;  // the caption of the action waited for

  void change(int row);
  void reset_all();
  void cancel();
  // The row waiting for an input, or -1.
  int waiting_row() const { return waiting_; }

  // How the screen names an input ("Q", "LEFT SHIFT", "MOUSE LEFT", "RT").
  static std::string input_name(const engine::InputBinding& input);

  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  void listen();
  void stop_waiting();
  void show_bindings();

  int waiting_ = -1;
  // The wait's last frame: actions stay quiet one frame more, so the key
  // that ended it does not also act (Escape would close the screen).
  bool quiet_frame_ = false;
  int shown_language_ = -1;
};

}  // namespace game
