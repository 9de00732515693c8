/*
 * Reads player settings so that a key not stored yet yields its default, and maps the names used
 * by settings rows and sliders to their keys. Nothing here writes or caches a setting, so each
 * call sees the store as it is.
 */
#include "core/PlayerSettings.h"

#include <array>
#include <utility>

namespace game::settings {
namespace {

constexpr std::array<std::pair<std::string_view, const Key<int>*>, 8> kSwitches = {{
    {"invert_y", &keys::invert_y},
    {"left_handed", &keys::left_handed},
    {"fullscreen", &keys::fullscreen},
    {"vsync", &keys::vsync},
    {"show_fps", &keys::show_fps},
    {"subtitles", &keys::subtitles},
    {"colour_safe", &keys::colour_safe},
    {"reduced_shake", &keys::reduced_shake},
}};

}  // namespace

// A plain get() gives 0 for an absent key, which would switch vsync off and lift the frame cap;
// here those read as 1 and 60.
int value_or_default(const Key<int>& k) { return has(k) ? get(k) : k.fallback; }
float value_or_default(const Key<float>& k) { return has(k) ? get(k) : k.fallback; }

const Key<int>* switch_named(std::string_view name) {
  for (const auto& [n, key] : kSwitches)
    if (n == name) return key;
  return nullptr;
}

bool is_on(const Key<int>& k) { return value_or_default(k) != 0; }

const Key<float>* look_factor_named(std::string_view name) {
  for (const Key<float>* k : {&keys::scope_sen_value, &keys::sen_x_value, &keys::sen_y_value})
    if (k->name == name) return k;
  return nullptr;
}

const std::vector<int>& frame_caps() {
  // This list does not limit frame_rate_target(): a stored 75 lies within the key's range of 0 to
  // 1000 and comes back as 75.
  static const std::vector<int> caps = {30, 60, 90, 120, 144, 0};
  return caps;
}

// No cap paces to nothing (the loop runs as fast as it can, or at the display's pace with vsync).
int frame_rate_target() { return value_or_default(keys::frame_cap); }

bool colour_safe() { return is_on(keys::colour_safe); }
bool reduced_shake() { return is_on(keys::reduced_shake); }
bool subtitles() { return is_on(keys::subtitles); }
bool left_handed() { return is_on(keys::left_handed); }

}  // namespace game::settings
