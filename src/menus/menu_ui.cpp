/*
 * Helpers without state for the menu panels. They accept missing objects: a null button, label or
 * camera makes the call do nothing or return nothing, so callers need no checks of their own.
 */
#include "menus/menu_ui.h"

#include <charconv>

#include "core/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::menu_ui {

void light(engine::Object* button, bool lit, const ChoiceLook& look) {
  if (!button) return;
  if (auto* face = button->get<engine::Image>()) face->color = lit ? look.chosen : look.other;
  for (engine::Text* t : button->get_all_in_children<engine::Text>(false))
    t->color = lit ? look.chosen_ink : look.other_ink;
}

void click() {
  if (engine::Object* cam = main_camera_object()) cam->send_message("Click");
}

void sound(engine::Name message) {
  if (engine::Object* cam = main_camera_object()) cam->send_message(message, {}, engine::Send::dont_require_receiver);
}

// The whole text has to be one number once the spaces at its ends are gone: " 250 " gives 250 and
// "-5" gives -5, while "250 $", "+5", an empty text and a number too large for int give nothing.
std::optional<int> parse_number(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  int v = 0;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character that does not fit, so without the test of `end` "12a"
  // would pass as 12.
  if (s.empty() || err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> label_number(const engine::Text* label) {
  if (!label) return std::nullopt;
  return parse_number(label->text);
}

// Looks only at the root's direct children and returns the first match; deeper objects of that
// name are not found.
engine::Object* under_root(engine::Object& o, std::string_view name) {
  engine::Object* root = o.root();
  if (!root) return nullptr;
  for (engine::Object* c : root->children())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace game::menu_ui
