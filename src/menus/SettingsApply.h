#pragma once
// Applying the player's settings: a setting applies the moment the settings
// screen changes it, and the stored ones at start-up (apply_all), so a
// mission opened directly follows them too. The window's are the
// application's at start-up: it opens the window as they say unless the
// command line or the settings file says otherwise.
#include "core/PlayerSettings.h"

namespace game::settings {

// Stores the switch and applies what it changes.
void set_on(const Key<int>& k, bool on);

// The key bindings, the look and the sound.
void apply_all();
// The sensitivities, the scope's share, each axis's share, invert, the hand.
void apply_look();
// The master volume.
void apply_sound();

}  // namespace game::settings
