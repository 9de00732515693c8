/*
 * say() finds a clip's line by its position in clips and starts the countdown left_, which
 * update() runs down before it hides the panel; a new line replaces the one showing and restarts
 * the countdown.
 */
#include "audio/announcer_subtitles.h"

#include <algorithm>

#include "core/PlayerSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"

namespace game {

FARSHOT_REGISTER(announcer_subtitles) {
  c.field<&Self::clips>("clips");
  c.field<&Self::lines>("lines");
  c.field<&Self::panel>("panel");
  c.field<&Self::line_text>("line_text");
  c.field<&Self::min_seconds>("min_seconds");
  c.field<&Self::after_seconds>("after_seconds");
}

void announcer_subtitles::start() {
  if (panel) panel->set_active(false);
}

void announcer_subtitles::say(const engine::AudioClip& clip) {
  if (!clip || !settings::subtitles()) return;
  const auto it = std::find(clips.begin(), clips.end(), clip.name());
  const auto i = static_cast<std::size_t>(it - clips.begin());
  if (it == clips.end() || i >= lines.size()) return;
  shown_ = lines[i];
  // With the default times a 0.5 s clip holds its line for 1.6 s, since 0.5 + 0.6 is less, and a 3
  // s clip for 3.6 s.
  left_ = std::max(min_seconds, clip.length() + after_seconds);
  if (line_text) line_text->text = Language_Changer_Manager::text_of(shown_);
  if (panel) panel->set_active(true);
}

void announcer_subtitles::update() {
  if (left_ <= 0) return;
  left_ -= engine::time().unscaled_delta_time();
  if (left_ > 0) return;
  shown_.clear();
  if (panel) panel->set_active(false);
}

}  // namespace game
