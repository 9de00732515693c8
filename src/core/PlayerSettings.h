#pragma once
// The player's settings as the game reads them: the stored value or its
// default. Applying them to the look, the sound and the window is the
// settings screen's (menus/settings_apply).
#include <string_view>
#include <vector>

#include "core/PrefKeys.h"

namespace game::settings {

// The stored value, or the key's default (its fallback) while nothing is stored.
int value_or_default(const Key<int>& k);
float value_or_default(const Key<float>& k);

// The on/off settings a settings row switches, by the names the scenes give
// them ("invert_y", "vsync"...); null for any other name.
const Key<int>* switch_named(std::string_view name);
bool is_on(const Key<int>& k);
// The look's factors a settings slider sets ("scope_sen_value",
// "sen_x_value", "sen_y_value"); null for any other name.
const Key<float>* look_factor_named(std::string_view name);

// The frame caps offered, in frames per second; 0 is none.
const std::vector<int>& frame_caps();
// The frame rate the loop should aim for: the cap, or as fast as it can.
int frame_rate_target();

// Read where they act.
bool colour_safe();
bool reduced_shake();
bool subtitles();
bool left_handed();

}  // namespace game::settings
