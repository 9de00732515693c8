/*
 * Counts the game's updates and draws the last second's total in a small box. The visibility lives
 * in the preferences rather than in the component, so update's toggle key and set_shown both write
 * there and on_gui reads it back on each call.
 */
#include "engine/ui/FrameRateCounter.h"

#include <imgui.h>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

FARSHOT_REGISTER(FrameRateCounter) {
  c.field<&Self::setting_key>("setting_key");
  c.field<&Self::toggle_key>("toggle_key");
}

namespace {
// Top-left corner of the 1280 x 800 design, clear of the HUD's health bar.
constexpr Vec4 kBox{8, 4, 96, 26};
constexpr float kTextHeight = 18;
}  // namespace

bool FrameRateCounter::shown() const { return prefs::get_int(setting_key, 0) == 1; }

void FrameRateCounter::set_shown(bool shown) { prefs::set_int(setting_key, shown ? 1 : 0); }

void FrameRateCounter::update() {
  // Runs even while the counter is hidden, so the count is already current when it is switched on.
  frames_.swapped();
  if (!toggle_key.empty() && input::key_down(toggle_key)) set_shown(!shown());
}

std::string FrameRateCounter::label(int frames_per_second) { return std::to_string(frames_per_second) + " FPS"; }

void FrameRateCounter::on_gui() {
  if (!shown()) return;
  const Vec4 r = scaled(kBox);
  const float text = kTextHeight * reference_scale().y;
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled({r.x, r.y}, {r.x + r.z, r.y + r.w}, IM_COL32(0, 0, 0, 150), 4);
  const std::string s = label(frames_.last_second());
  // Half the leftover height centres the text: at scale 1, (26 - 18) * 0.5 puts it 4 pixels below
  // the box's top.
  draw->AddText(ImGui::GetFont(), text, {r.x + 0.15f * r.w, r.y + (r.w - text) * 0.5f}, IM_COL32(255, 255, 255, 255),
                s.c_str());
}

}  // namespace engine
