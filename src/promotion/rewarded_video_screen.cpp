/*
 * Polls the ad service in every update and copies its state to the panel and the progress image,
 * either of which may be unset.
 */
#include "promotion/rewarded_video_screen.h"

#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace game {

FARSHOT_REGISTER(rewarded_video_screen) {
  c.field<&Self::panel>("panel");
  c.field<&Self::progress>("progress");
}

void rewarded_video_screen::update() {
  const bool playing = engine::ads::rewarded_video_playing();
  // Compared first, so set_active is called only on a change.
  if (panel && panel->active_self() != playing) panel->set_active(playing);
  if (progress) progress->fill_amount = engine::ads::rewarded_video_progress();
}

}  // namespace game
