/*
 * Runs a tile that shows a randomly drawn game and keeps that game's id for its button. Enabling
 * starts an endless routine that draws, then waits; disabling or destroying stops it. One index
 * picks the image, name and id from three parallel lists, so their order must agree.
 */
#include "promotion/custom_ad_static.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/PromoSettings.h"
#include "promotion/StorePage.h"

namespace game {

FARSHOT_REGISTER(custom_ad_static) {
  c.field<&Self::icon>("icon");
  c.field<&Self::game_name>("game_name");
  c.field<&Self::game_images>("game_images");
  c.field<&Self::game_names>("game_names");
  c.field<&Self::games_links>("games_links");
  c.field<&Self::pkg_id>("pkg_id");
  c.handler<&Self::open_link>("open_link");
  c.handler<&Self::open_sponsored_link>("open_sponsored_link");
}

void custom_ad_static::on_enable() {
  const std::size_t n = game_images.size();
  // The three lists describe the same games: a mismatch would pair a name
  // with another game's store page.
  if (n == 0 || game_names.size() != n || games_links.size() != n) {
    engine::log::warning(object().name() + ": house-ad lists are empty or of different lengths");
    return;
  }
  start_routine(assign_random_game());
}

// Without this, enabling the tile again would add a second rotation beside the first.
void custom_ad_static::on_disable() { stop_all_routines(); }
void custom_ad_static::on_destroy() { stop_all_routines(); }

// Callable without the length check in on_enable, so it checks the bounds itself. Each draw
// ignores the one before, so a game can come twice running.
void custom_ad_static::show_random_game() {
  const int last = static_cast<int>(game_images.size()) - 1;
  if (last < 0) return;
  const auto i = static_cast<std::size_t>(engine::random().range(0, last));
  if (icon)
    if (auto* image = icon->get<engine::Image>()) image->sprite = game_images[i];
  if (game_name && i < game_names.size()) game_name->text = game_names[i];
  // Clearing the id when the list is too short keeps the button from opening the previous game's
  // page.
  pkg_id = i < games_links.size() ? games_links[i] : std::string();
}

engine::Routine custom_ad_static::assign_random_game() {
  for (;;) {
    show_random_game();
    co_await engine::wait_seconds(2);
  }
}

// With an empty pkg_id StorePage logs a warning and opens nothing.
void custom_ad_static::open_link() { StorePage::open_android(pkg_id); }

void custom_ad_static::open_sponsored_link() { NetworkPolicy::open_link(PromoSettings::ad_privacy_page()); }

}  // namespace game
