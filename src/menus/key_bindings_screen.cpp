/*
 * Lists the inputs bound to each action and lets the player replace them. change starts a wait for
 * one row, update polls through listen while it lasts, and the first accepted input is bound and
 * shown. waiting_ holds the row, or -1 when there is none. Listening mode outlasts a finished wait
 * until a following update, so the input that ended it is not released in the same update.
 */
#include "menus/key_bindings_screen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/ControlBindings.h"
#include "core/PrefKeys.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(key_bindings_screen) {
  c.field<&Self::actions>("actions");
  c.field<&Self::captions>("captions");
  c.field<&Self::key_texts>("key_texts");
  c.field<&Self::pad_texts>("pad_texts");
  c.field<&Self::prompt>("prompt");
  c.field<&Self::prompt_action>("prompt_action");
  c.handler<&Self::change>("change");
  c.handler<&Self::reset_all>("reset_all");
  c.handler<&Self::cancel>("cancel");
}

namespace {

using engine::InputBinding;

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string pad_name(const std::string& button) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"righttrigger", "RT"},     {"lefttrigger", "LT"},      {"rightshoulder", "RB"},  {"leftshoulder", "LB"},
      {"leftstick", "L3"},        {"rightstick", "R3"},       {"dpup", "D-PAD \u25b2"}, {"dpdown", "D-PAD \u25bc"},
      {"dpleft", "D-PAD \u25c0"}, {"dpright", "D-PAD \u25b6"}};
  for (const auto& [name, shown] : kNames)
    if (button == name) return shown;
  // Names not in the table are shown in capitals, so "a" becomes "A".
  return upper(button);
}

// Keeps either the pad inputs or all the others, so keys "w" and "up" give "W, UP"; a dash stands
// for none.
std::string joined(const std::vector<InputBinding>& inputs, bool pad) {
  std::string out;
  for (const InputBinding& b : inputs)
    if (b.is_pad() == pad) out += (out.empty() ? "" : ", ") + key_bindings_screen::input_name(b);
  return out.empty() ? "\u2014" : out;
}

}  // namespace

std::string key_bindings_screen::input_name(const InputBinding& input) {
  using Kind = InputBinding::Kind;
  switch (input.kind) {
    case Kind::key:
      return upper(input.key);
    case Kind::mouse_button: {
      static const char* const kButtons[] = {shown_texts::kMouseLeft, shown_texts::kMouseRight,
                                             shown_texts::kMouseMiddle};
      // The clamp keeps the index inside the table: button 5 is shown as the middle one.
      return Language_Changer_Manager::text_of(kButtons[std::clamp(input.button, 0, 2)]);
    }
    case Kind::wheel_up:
      return Language_Changer_Manager::text_of(shown_texts::kWheelUp);
    case Kind::wheel_down:
      return Language_Changer_Manager::text_of(shown_texts::kWheelDown);
    case Kind::pad_button:
      return pad_name(input.key);
  }
  return {};
}

void key_bindings_screen::on_enable() {
  stop_waiting();
  show_bindings();
}

void key_bindings_screen::on_disable() {
  // Ends listening at once instead of leaving it to a later update.
  waiting_ = -1;
  quiet_frame_ = false;
  actions::set_listening(false);
}

void key_bindings_screen::change(int row) {
  // Keeps waiting_ a valid index into `actions`, which listen uses without a further check.
  if (row < 0 || row >= static_cast<int>(actions.size())) return;
  waiting_ = row;
  actions::set_listening(true);
  menu_ui::show(prompt, true);
  if (prompt_action && row < static_cast<int>(captions.size()))
    prompt_action->text = Language_Changer_Manager::text_of(captions[static_cast<std::size_t>(row)]);
  menu_ui::click();
}

void key_bindings_screen::reset_all() {
  actions::reset_stored();
  show_bindings();
  menu_ui::click();
}

void key_bindings_screen::cancel() {
  stop_waiting();
  menu_ui::click();
}

void key_bindings_screen::stop_waiting() {
  // Set only if a wait was really open; otherwise listening is switched off right here.
  if (waiting_ >= 0) quiet_frame_ = true;
  waiting_ = -1;
  menu_ui::show(prompt, false);
  if (!quiet_frame_) actions::set_listening(false);
}

void key_bindings_screen::update() {
  // Stands before listen on purpose: a wait that listen ends in this update is closed by the next
  // one. If change has opened a new wait meanwhile, listening stays on.
  if (quiet_frame_ && waiting_ < 0) {
    quiet_frame_ = false;
    actions::set_listening(false);
  }
  if (waiting_ >= 0) listen();
  // Input names are translated, so a change of language while the screen is open needs the rows
  // written again.
  if (shown_language_ != get(keys::language_selected)) show_bindings();
}

// The first input pressed this frame: a key (Escape cancels), a mouse button or a wheel notch.
void key_bindings_screen::listen() {
  const engine::InputSystem* in = engine::world().system<engine::InputSystem>();
  if (!in) return;
  if (in->key_down("escape") || in->pad_button_down("b")) {
    cancel();
    return;
  }
  // Keys go before mouse buttons, and those before the wheel. Reserved keys are skipped, and of
  // several keys pressed in one frame the last one counts.
  std::optional<InputBinding> chosen;
  for (const std::string& key : in->keys_pressed())
    if (!actions::reserved(InputBinding::key_named(key))) chosen = InputBinding::key_named(key);
  for (int b = 0; b < 3 && !chosen; ++b)
    if (in->mouse_button_down(b)) chosen = InputBinding::mouse(b);
  if (!chosen && in->wheel() != 0) chosen = InputBinding::wheel(in->wheel() > 0);
  if (!chosen) return;
  // Must come before stop_waiting, which resets the row to -1.
  actions::rebind(actions[static_cast<std::size_t>(waiting_)], *chosen);
  stop_waiting();
  show_bindings();
  menu_ui::click();
}

void key_bindings_screen::show_bindings() {
  shown_language_ = get(keys::language_selected);
  for (std::size_t row = 0; row < actions.size(); ++row) {
    const std::vector<InputBinding>& inputs = actions::bindings().inputs(actions[row]);
    // The text lists may be shorter than `actions` or have empty entries; such rows are skipped.
    if (row < key_texts.size() && key_texts[row]) key_texts[row]->text = joined(inputs, false);
    if (row < pad_texts.size() && pad_texts[row]) pad_texts[row]->text = joined(inputs, true);
  }
}

}  // namespace game
