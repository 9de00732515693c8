/*
 * Copies stored settings into the parts that use them: MouseLook's statics, the listener's volume,
 * the key bindings and the window. set_on stores first because apply_look reads the values back
 * from storage.
 */
#include "menus/SettingsApply.h"

#include "core/ControlBindings.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Window.h"
#include "player/MouseLook.h"

namespace game::settings {

void set_on(const Key<int>& k, bool on) {
  set(k, on ? 1 : 0);
  // Settings are told apart by address, so k must be the keys object itself; a copy would be
  // stored but apply nothing.
  if (&k == &keys::invert_y || &k == &keys::left_handed) apply_look();
  if (&k == &keys::fullscreen) engine::window::set_fullscreen(on);
  if (&k == &keys::vsync) engine::window::set_vsync(on);
}

void apply_all() {
  actions::load_stored();
  apply_look();
  apply_sound();
}

void apply_look() {
  // The sensitivity slider keeps its own rule for a value never stored.
  if (has(keys::sen_value)) MouseLook::sensitivity = get(keys::sen_value);
  MouseLook::scope_sensitivity = value_or_default(keys::scope_sen_value);
  MouseLook::sensitivity_x = value_or_default(keys::sen_x_value);
  MouseLook::sensitivity_y = value_or_default(keys::sen_y_value);
  MouseLook::invert_y = is_on(keys::invert_y);
  MouseLook::look_on_right = is_on(keys::left_handed);
}

void apply_sound() { engine::AudioListener::set_volume(value_or_default(keys::master_value)); }

}  // namespace game::settings
