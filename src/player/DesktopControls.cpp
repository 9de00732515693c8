/*
 * Turns mouse, keyboard and gamepad actions into presses of the HUD's own buttons and decides when
 * the pointer is locked. Each update first deals with lost focus, then brings the lock and the
 * menu highlight in line with playing(), and only then lets act read the bindings. The flags
 * locked_, highlight_resting_ and holding_breath_ remember what was last sent out, so those calls
 * are made on changes only.
 */
#include "player/DesktopControls.h"

#include "core/ControlBindings.h"
#include "core/Tags.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"
#include "player/continous_clicked.h"

namespace game {

FARSHOT_REGISTER(DesktopControls) {
  c.field<&Self::fire_button>("fire_button");
  c.field<&Self::scope_button>("scope_button");
  c.field<&Self::zoom_in_button>("zoom_in_button");
  c.field<&Self::zoom_out_button>("zoom_out_button");
  c.field<&Self::weapon_button>("weapon_button");
  c.field<&Self::med_kit_button>("med_kit_button");
  c.field<&Self::air_strike_button>("air_strike_button");
  c.field<&Self::pause_button>("pause_button");
  c.field<&Self::ingame_panel>("ingame_panel");
}

namespace {

// An unset reference counts as not shown, so a button that was not wired up simply ignores its
// key.
bool shown(const engine::Ref<engine::Object>& o) { return o && o->active_in_hierarchy(); }

// Presses a HUD button as a tap would, when it is on the screen.
void press(const engine::Ref<engine::Object>& o) {
  if (!shown(o)) return;
  if (auto* button = o->get<engine::Button>()) button->click();
}

}  // namespace

void DesktopControls::start() {
  engine::Object* gui = engine::find_with_tag(tags::kInGameGui);
  hud_ = gui ? gui->get<InGameGUI>() : nullptr;
  // A panel wired in the scene wins over the HUD's own; with neither, playing() leaves the panel
  // out of its answer.
  if (!ingame_panel && hud_) ingame_panel = hud_->ingame_penel;
}

bool DesktopControls::playing() const {
  if (engine::time().time_scale() <= 0) return false;
  if (hud_ && hud_->Mode != 0) return false;
  return !ingame_panel || ingame_panel->active_in_hierarchy();
}

bool DesktopControls::wants_lock() const { return engine::input::using_mouse() && playing(); }

void DesktopControls::update() {
  // Comes before the lock is decided, so a pause that takes hold at once frees the pointer in the
  // same frame.
  pause_when_unfocused();
  const bool lock = wants_lock();
  if (lock != locked_) {
    engine::input::set_cursor_locked(lock);
    locked_ = lock;
  }
  const bool pad = engine::input::using_gamepad() && playing();
  rest_menu_highlight(playing());
  if ((!locked_ && !pad) || actions::listening()) {
    // The breath is let go here because act, which would notice the key's release, does not run.
    hold_breath(false);
    return;
  }
  act();
}

// Undoes what is still in force, since update is no longer there to do it. on_destroy calls this
// too; the flags make a second call do nothing.
void DesktopControls::on_disable() {
  hold_breath(false);
  rest_menu_highlight(false);
  if (locked_) engine::input::set_cursor_locked(false);
  locked_ = false;
}

// Paused through the HUD's own pause button, so the pause is the player's:
// RESUME ends it. A pause button hidden for the moment (the kill camera) is
// pressed once it shows.
void DesktopControls::pause_when_unfocused() {
  if (!engine::application::focused() && playing()) press(pause_button);
}

void DesktopControls::rest_menu_highlight(bool rest) {
  if (rest == highlight_resting_) return;
  highlight_resting_ = rest;
  engine::set_interface_focus_suspended(rest);
}

void DesktopControls::act() {
  const engine::ActionMap& map = actions::bindings();
  fire();
  if (map.pressed(actions::scope)) press(scope_button);
  if (map.pressed(actions::zoom_in)) press(zoom_in_button);
  if (map.pressed(actions::zoom_out)) press(zoom_out_button);
  if (map.pressed(actions::next_weapon)) press(weapon_button);
  if (map.pressed(actions::med_kit)) press(med_kit_button);
  if (map.pressed(actions::air_strike)) press(air_strike_button);
  if (map.pressed(actions::pause)) press(pause_button);
  if (map.pressed(actions::reload)) object().send_message("Reload");
  hold_breath(map.held(actions::hold_breath));
}

// A click fires one shot; held, an automatic weapon keeps firing at its own
// rate, as a finger held on FIRE does.
void DesktopControls::fire() {
  const engine::ActionMap& map = actions::bindings();
  engine::Object* gun_object = engine::find_with_tag(tags::kGun);
  const Gun* gun = gun_object ? gun_object->get<Gun>() : nullptr;
  // With no gun found this is false, so holding the key fires nothing and only a fresh press
  // counts.
  const bool automatic = gun && gun->SemiAuto;
  if (!map.pressed(actions::fire) && !(automatic && map.held(actions::fire))) return;
  if (!shown(fire_button)) return;
  // This button is driven through its continous_clicked component, not through a Button click like
  // the others.
  if (auto* trigger = fire_button->get<continous_clicked>()) trigger->on_press();
}

void DesktopControls::hold_breath(bool held) {
  if (held == holding_breath_) return;
  holding_breath_ = held;
  object().send_message("HoldBreath", held ? 0 : 1, engine::Send::dont_require_receiver);
}

}  // namespace game
