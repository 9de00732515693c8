#include "promotion/reward_video_interface.h"

#include "core/PrefKeys.h"
#include "engine/base/Random.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "mission/InGameGUI.h"
#include "mission/show_values.h"

namespace game {

FARSHOT_REGISTER(reward_video_interface) {
  c.field<&Self::is_double_coins>("is_double_coins");
  c.field<&Self::is_any_panel_to_enable>("is_any_panel_to_enable");
  c.field<&Self::random_coins_or_not>("random_coins_or_not");
  c.field<&Self::how_much_coins_to_give>("how_much_coins_to_give");
  c.field<&Self::random_range_start>("random_range_start");
  c.field<&Self::random_range_end>("random_range_end");
  c.field<&Self::panel_to_enable_for_reward>("panel_to_enable_for_reward");
  c.field<&Self::coins_text>("coins_text");
  c.handler<&Self::double_coins_pressed>("double_coins_pressed");
  c.handler<&Self::panel_close_button>("panel_close_button");
}

void reward_video_interface::start() {
  started_once_ = true;
  show_when_ready();
}

// The first enabling comes before start, which does the same.
void reward_video_interface::on_enable() {
  if (started_once_) show_when_ready();
}

// Every device family offers the ad service's rewarded videos. Once it has
// doubled the coins it stays hidden, even if its panel is shown again.
void reward_video_interface::show_when_ready() {
  object().set_active(!coins_doubled_ && engine::ads::rewarded_video_ready());
}

void reward_video_interface::double_coins_pressed() {
  // The video ends in real time, possibly after this button is gone.
  engine::Ref<reward_video_interface> self(this);
  engine::ads::show_rewarded_video([self](bool completed) {
    if (self) self->CompleteMethod(completed, "house_video");
  });
}

int reward_video_interface::reward_amount() const {
  if (!random_coins_or_not) return how_much_coins_to_give;
  // [start, end): an empty range pays its start.
  if (random_range_end <= random_range_start) return random_range_start;
  return engine::random().range(random_range_start, random_range_end - 1);
}

void reward_video_interface::CompleteMethod(bool completed, const std::string&) {
  if (!completed) return;
  if (is_double_coins) {
    if (coins_doubled_) return;  // a mission's coins are doubled once
    coins_doubled_ = true;
    ingameGUI_script = engine::world().find_component<InGameGUI>();
    if (ingameGUI_script) ingameGUI_script->reward_video_add_coins();
    object().set_active(false);
  } else if (is_any_panel_to_enable) {
    if (panel_to_enable_for_reward) panel_to_enable_for_reward->set_active(true);
    const int amount = reward_amount();
    if (coins_text) coins_text->text = std::to_string(amount);
    add(keys::total_coins, amount);
    show_values::refresh_all();  // the balance on screen shows the reward
  }
}

void reward_video_interface::panel_close_button() {
  object().set_active(false);
  if (panel_to_enable_for_reward) panel_to_enable_for_reward->set_active(false);
}

}  // namespace game
