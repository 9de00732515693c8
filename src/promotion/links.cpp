/*
 * Chooses the link texts that the game's buttons open and sends them through the network policy.
 * Each component picks by its platform field and by device, and writes the result into statics
 * shared by all. With several components, the last one to awake or start decides. Before that, the
 * rate and more-games links are empty.
 */
#include "promotion/links.h"

#include "promotion/Device.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/PromoSettings.h"

namespace engine {
// The names stand in the order of the enumerators, so a new platform needs its name at the same
// position.
template <>
struct EnumNames<game::game_for> {
  static constexpr const char* names[] = {"android", "amazon"};
};
}  // namespace engine

namespace game {

FARSHOT_REGISTER(links) {
  c.field<&Self::plate_form>("plate_form");
  c.field<&Self::android_app_link>("android_app_link");
  c.field<&Self::android_more_games>("android_more_games");
  c.field<&Self::ios_rate_app>("ios_rate_app");
  c.field<&Self::ios_more_app>("ios_more_app");
  c.field<&Self::amazon_app_link>("amazon_app_link");
  c.field<&Self::amazon_more_games>("amazon_more_games");
  c.handler<&Self::open_rate_us_link>("open_rate_us_link");
  c.handler<&Self::open_more_games_link>("open_more_games_link");
  c.handler<&Self::open_more_games_link1>("open_more_games_link1");
  c.handler<&Self::open_privacy_link>("open_privacy_link");
}

// These are defaults for registered fields. The two iOS values are bare app ids, which
// choose_links turns into pages; the others are whole links.
links::links()
    : android_app_link(PromoSettings::android_page("com.farshotgames.farshot")),
      android_more_games(PromoSettings::catalogue_page()),
      ios_rate_app("1000000001"),
      ios_more_app("1000000002"),
      amazon_app_link("https://www.amazon.com/gp/mas/dl/android?p=com.farshotgames.skyraid"),
      amazon_more_games("https://www.amazon.com/gp/mas/dl/android?p=com.farshotgames.skyraid&showAll=1") {}

// Uses the built-in privacy address; a stored one returns with the next choose_links.
void links::reset_statics() {
  rate_us_link.clear();
  more_games_link.clear();
  more_games_link1 = PromoSettings::kCatalogue;
  privacy_link = PromoSettings::kPrivacy;
}

void links::awake() { choose_links(true); }
void links::start() { choose_links(false); }

// Runs at awake and again at start. Only the first run sets more_games_link1 for Android, so off
// iOS a value written to it in between survives start. The Amazon branch leaves it alone.
void links::choose_links(bool on_creation) {
  privacy_link = PromoSettings::privacy_page();  // a stored address wins over the built-in one
  if (plate_form == game_for::amazon) {
    rate_us_link = amazon_app_link;
    more_games_link = amazon_more_games;
  } else {
    rate_us_link = android_app_link;
    more_games_link = android_more_games;
    if (on_creation) more_games_link1 = android_more_games;
  }
  // Comes last so that iOS overrides either platform choice. A malformed app id leaves the link
  // empty.
  if (Device::ios()) {
    rate_us_link = PromoSettings::ios_page(ios_rate_app);
    more_games_link = more_games_link1 = PromoSettings::ios_page(ios_more_app);
  }
}

// The opener refuses anything that is not a web link (an empty one too).
void links::open_rate_us_link() { NetworkPolicy::open_link(rate_us_link); }
void links::open_more_games_link() { NetworkPolicy::open_link(more_games_link); }
void links::open_more_games_link1() { NetworkPolicy::open_link(more_games_link1); }
void links::open_privacy_link() { NetworkPolicy::open_link(privacy_link); }

}  // namespace game
