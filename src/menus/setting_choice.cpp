/*
 * Steps a stored setting through a list of choices. An arrow calls step, which picks the routine
 * by the setting's name; that routine finds the neighbouring entry, stores it and hands it to the
 * engine. The text is rebuilt from the stored values in update, so it also follows a change made
 * elsewhere.
 */
#include "menus/setting_choice.h"

#include <algorithm>

#include "core/PlayerSettings.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(setting_choice) {
  c.field<&Self::setting>("setting");
  c.field<&Self::value_text>("value_text");
  c.handler<&Self::previous>("previous");
  c.handler<&Self::next>("next");
}

namespace {

engine::window::Size stored_size() {
  return {settings::value_or_default(keys::window_width), settings::value_or_default(keys::window_height)};
}

// From an entry of a sorted list to its neighbour; from a value between two
// entries (set by hand, or a size that no longer fits) to the entry on that side.
template <class T, class Less>
T step_through(const std::vector<T>& list, const T& now, int by, Less less) {
  // Finds the first entry not below now, so the list must be sorted by the same less. In a list of
  // 30, 60, 120, a value of 60 is index 1 and a step up gives 120. A value of 75 gives index 2: a
  // step down lands on 60, and for a step up the index first drops to 1, so that it lands on 120
  // and skips nothing.
  const auto at = std::lower_bound(list.begin(), list.end(), now, less);
  int i = static_cast<int>(at - list.begin());
  const bool on_list = at != list.end() && !less(now, *at);
  if (!on_list && by > 0) --i;
  // A step past either end stays on the end entry. The list must not be empty, or the upper bound
  // would be -1.
  return list[static_cast<std::size_t>(std::clamp(i + by, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

void setting_choice::start() {
  // An unknown name is logged and no more: the arrows then change nothing but still click, and the
  // row shows the frame cap.
  if (setting != "frame_cap" && setting != "resolution")
    engine::log::error("setting_choice: \"" + setting + "\" is no list of choices");
}

std::string setting_choice::shown() const {
  if (setting == "resolution") {
    const engine::window::Size s = stored_size();
    return std::to_string(s.width) + " \u00d7 " + std::to_string(s.height);
  }
  const int cap = settings::frame_rate_target();
  return cap > 0 ? std::to_string(cap) + " FPS" : Language_Changer_Manager::text_of(shown_texts::kNoLimit);
}

void setting_choice::update() {
  if (value_text) value_text->text = shown();
}

void setting_choice::step(int by) {
  if (setting == "resolution")
    step_resolution(by);
  else if (setting == "frame_cap")
    step_frame_cap(by);
  menu_ui::click();
}

// No cap comes after the highest, as the fastest choice.
void setting_choice::step_frame_cap(int by) {
  // A cap of 0 or less ranks as 1 << 30, above 144 instead of below 30. Comparing the plain
  // numbers would break the order the search relies on.
  auto rank = [](int cap) { return cap > 0 ? cap : 1 << 30; };
  const int cap = step_through(settings::frame_caps(), settings::frame_rate_target(), by,
                               [&](int a, int b) { return rank(a) < rank(b); });
  set(keys::frame_cap, cap);
  // Comes after the store because the target is read back from the settings.
  engine::application::set_target_frame_rate(settings::frame_rate_target());
}

void setting_choice::step_resolution(int by) {
  const std::vector<engine::window::Size> sizes = engine::window::size_choices();
  // step_through needs an entry to land on, so with no sizes to offer the stored one stays.
  if (sizes.empty()) return;
  const engine::window::Size chosen = step_through(sizes, stored_size(), by, engine::window::smaller);
  set(keys::window_width, chosen.width);
  set(keys::window_height, chosen.height);
  engine::window::set_windowed_size(chosen);
}

}  // namespace game
