/*
 * Shows house banners in turn, driven by messages that open and close the rotation. Opening
 * activates the banner at the counter and starts a routine that calls show_next_banner after each
 * wait. The counter is shared by both paths and survives closing, so a reopened rotation carries
 * on from it.
 */
#include "promotion/custom_banner_timer.h"

#include "core/Tags.h"
#include "engine/scene/Object.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/StorePage.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(custom_banner_timer) {
  c.field<&Self::banners>("banners");
  c.field<&Self::counter>("counter");
  c.handler<&Self::on_btn_banner>("on_btn_banner");
  c.handler<&Self::close_btn_banner>("close_btn_banner");
  c.handler<&Self::more_game_pressed_1>("more_game_pressed_1");
  c.handler<&Self::open_link>("open_link");
}

void custom_banner_timer::awake() { object().set_tag(tags::kCustomBannerTimer); }
void custom_banner_timer::on_disable() { stop_all_routines(); }
void custom_banner_timer::on_destroy() { stop_all_routines(); }

void custom_banner_timer::hide_all() {
  for (auto& b : banners)
    if (b) b->set_active(false);
}

void custom_banner_timer::on_btn_banner() {
  if (banners.empty()) return;
  // The rotation leaves the counter one past the last banner shown.
  if (counter < 0 || counter >= static_cast<int>(banners.size())) counter = 0;
  if (auto& b = banners[static_cast<std::size_t>(counter)]) b->set_active(true);
  // Stopping first keeps a single routine running: two would both advance the counter and cut each
  // banner's time short.
  stop_all_routines();
  start_routine(display_strings());
}

void custom_banner_timer::close_btn_banner() {
  stop_all_routines();
  hide_all();
}

// Shows the banner at the counter, then steps past it. With three banners, counter 2 shows the
// last and becomes 3, which the next call turns back to 0. The range test also covers a bad value
// from scene data.
void custom_banner_timer::show_next_banner() {
  if (banners.empty()) return;
  if (counter < 0 || counter >= static_cast<int>(banners.size())) counter = 0;
  hide_all();
  if (auto& b = banners[static_cast<std::size_t>(counter)]) b->set_active(true);
  ++counter;
}

engine::Routine custom_banner_timer::display_strings() {
  for (;;) {
    co_await engine::wait_real_seconds(5);
    show_next_banner();
  }
}

void custom_banner_timer::more_game_pressed_1() { NetworkPolicy::open_link(links::more_games_link1); }
void custom_banner_timer::open_link(const std::string& package_id) { StorePage::open_android(package_id); }

}  // namespace game
