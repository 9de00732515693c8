/*
 * Boots the game: awake picks the starting values for the build, then start stores the defaults
 * and begins loading the main menu. A consent answer already given leads straight on to
 * consent_taken; otherwise the dialog waits for yes_consent, which joins the same path. From there
 * the ad service starts and the loading panel shows. The loaded menu stays held in asyncOperation
 * until now_start releases it.
 */
#include "menus/preloadingscene.h"

#include "core/DefaultWriters.h"
#include "core/Wiring.h"
#include "engine/base/Log.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "menus/read_date.h"
#include "mission/show_values.h"

namespace game {

namespace {
// Builds without NDEBUG are the developers' own: rich and ungated.
#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// A year long gone, so the release-date gate counts as passed.
constexpr int kPassedReleaseYear = 2010;
}  // namespace

FARSHOT_REGISTER(preloadingscene) {
  c.field<&Self::can_show_direct_rate_us>("can_show_direct_rate_us");
  c.field<&Self::can_ignour_country>("can_ignour_country");
  c.field<&Self::doNotIncreaseCoins>("doNotIncreaseCoins");
  c.field<&Self::doNotAlterDateChecker>("doNotAlterDateChecker");
  c.field<&Self::loading_panel>("loading_panel");
  c.field<&Self::dialog>("dialog");
  c.field<&Self::date_checker>("date_checker");
  c.field<&Self::default_coins>("default_coins");
  c.handler<&Self::MakeTestingModeEnable>("MakeTestingModeEnable");
  c.handler<&Self::set_player_prefs>("set_player_prefs");
  c.handler<&Self::yes_consent>("yes_consent");
  c.handler<&Self::consent_taken>("consent_taken");
  c.handler<&Self::start_loading>("start_loading");
  c.handler<&Self::now_start>("now_start");
}

void preloadingscene::awake() {
  // Settled in awake because start copies and stores these values. A build with NDEBUG overwrites
  // whatever the scene had set for both fields.
  if (kDevelopmentBuild) {
    MakeTestingModeEnable();
  } else {
    default_coins = 10;
    can_ignour_country = false;
  }
}

void preloadingscene::MakeTestingModeEnable() {
  if (date_checker && !doNotAlterDateChecker) {
    // Moves the year alone: with the gate's default day and month it then compares against 28 May
    // 2010. read_date compares in its start, so a change made in awake comes in time.
    if (auto* gate = date_checker->get<read_date>()) gate->expected_year = kPassedReleaseYear;
  }
  can_ignour_country = true;
  default_coins = doNotIncreaseCoins ? 20 : 999999;
}

void preloadingscene::start() {
  // Copied to the static because the date gates read it through country_allowed, without a
  // reference to this component.
  ignore_country = can_ignour_country;
  set_player_prefs();
  asyncOperation = engine::scenes().load_async("main_menu");
  // Without this hold the menu could replace the scene while the consent dialog is still open.
  asyncOperation->set_allow_activation(false);
  if (!engine::ads::consent_answered()) {
    show(dialog, true);
    // The menu goes on loading behind the dialog; the loading panel waits for the answer.
    return;
  }
  show(dialog, false);
  consent_taken();
}

void preloadingscene::set_player_prefs() {
  defaults::boot(default_coins, can_show_direct_rate_us);
  show_values::refresh_all();
}

void preloadingscene::yes_consent(bool temp) {
  engine::ads::set_consent(temp);
  show(dialog, false);
  consent_taken();
}

void preloadingscene::consent_taken() {
  // Both callers here arrive with the consent question answered, so the ad service starts with
  // that answer in place.
  engine::ads::initialise();
  start_loading();
}

void preloadingscene::start_loading() { show(loading_panel, true); }

void preloadingscene::now_start() {
  // Empty until start has begun the load, so an earlier call does nothing.
  if (asyncOperation) asyncOperation->set_allow_activation(true);
}

}  // namespace game
