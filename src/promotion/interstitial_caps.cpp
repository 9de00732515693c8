/*
 * Limits interstitials by place and by missions played since the last one. The caps come from the
 * scene's live component or, without one, from a default object. mission_ended raises the stored
 * count, and a granted request sets it back to zero.
 */
#include "promotion/interstitial_caps.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "engine/platform/AdService.h"
#include "menus/preloadingscene.h"
#include "menus/read_date_base.h"
#include "menus/read_date_starter.h"

namespace game {

FARSHOT_REGISTER(interstitial_caps) {
  c.field<&Self::missions_between>("missions_between");
  c.field<&Self::on_pause>("on_pause");
  c.field<&Self::on_failure>("on_failure");
}

void interstitial_caps::awake() { instance = this; }

void interstitial_caps::on_destroy() {
  // A newer component may already have taken the slot, and its registration must stay.
  if (instance.get() == this) instance = nullptr;
}

bool interstitial_caps::allowed(ad_place place) {
  static const interstitial_caps defaults;
  const interstitial_caps& caps = instance ? *instance : defaults;
  if (place == ad_place::pause && !caps.on_pause) return false;
  if (place == ad_place::mission_lost && !caps.on_failure) return false;
  // With missions_between at 3, counts 0 to 2 refuse and 3 passes. A negative setting acts as 0.
  return get(keys::missions_since_interstitial) >= std::max(caps.missions_between, 0);
}

// The count is reset only after every test has passed, so a refused request does not cost the
// missions already counted.
bool interstitial_caps::request(ad_place place, const std::string& network, bool gated) {
  if (gated) {
    const bool country_ok =
        get(keys::which_country) != read_date_base::kExcludedCountry || preloadingscene::ignore_country;
    if (!country_ok || !read_date_starter::dev_release) return false;
  }
  if (!allowed(place)) return false;
  set(keys::missions_since_interstitial, 0);
  engine::ads::request_interstitial(network);
  // Nothing loads on this platform: showing raises the house interstitial.
  engine::ads::show_interstitial();
  return true;
}

void interstitial_caps::mission_ended() { add(keys::missions_since_interstitial, 1); }

}  // namespace game
