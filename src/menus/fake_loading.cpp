/*
 * Runs a timer from each enabling, shows it as the fill of an image, and calls now_start on the
 * preloading script when the time is over.
 */
#include "menus/fake_loading.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "menus/preloadingscene.h"

namespace game {

FARSHOT_REGISTER(fake_loading) {
  c.field<&Self::timeToLoad>("timeToLoad");
  c.field<&Self::buttonToLoad>("buttonToLoad");
  c.field<&Self::canRun>("canRun");
  c.field<&Self::originalTime>("originalTime");
  c.field<&Self::preloadingscene_script>("preloadingscene_script");
}

void fake_loading::on_enable() {
  if (buttonToLoad) {
    buttonToLoad->image_type = engine::ImageType::filled;
    buttonToLoad->fill_amount = 0;
  }
  canRun = true;
  originalTime = get(keys::fake_loading_time_factor);
  timeToLoad = 0;
}

void fake_loading::update() {
  if (!canRun) return;
  // With a stored time of 5 seconds, 1.5 elapsed seconds fill 0.3 of the bar.
  timeToLoad += engine::time().delta_time();
  // A bar of no length is full at once (and must not divide by zero).
  const float fill = originalTime > 0 ? timeToLoad / originalTime : 1.f;
  if (buttonToLoad) buttonToLoad->fill_amount = std::clamp(fill, 0.f, 1.f);
  if (timeToLoad > originalTime) {
    // Cleared so that later updates return early and now_start runs once per enabling.
    canRun = false;
    if (preloadingscene_script) preloadingscene_script->now_start();
  }
}

}  // namespace game
