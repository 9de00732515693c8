/*
 * Shows one randomly chosen ad object when the ad service asks for it, and handles its buttons:
 * store page, privacy page and close. The service's callback is set when the component is enabled
 * and cleared when it is disabled.
 */
#include "promotion/Custom_Interstitial.h"

#include "engine/base/Random.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/PromoSettings.h"
#include "promotion/StorePage.h"

namespace game {

FARSHOT_REGISTER(Custom_Interstitial) {
  c.field<&Self::Ads>("Ads");
  c.handler<&Self::Show_Custom_Interstitial>("Show_Custom_Interstitial");
  c.handler<&Self::open_game>("open_game");
  c.handler<&Self::open_privacy>("open_privacy");
  c.handler<&Self::close_btn>("close_btn");
}

void Custom_Interstitial::on_enable() {
  hide_all();
  // A weak reference: the event may come after this component is gone.
  engine::Ref<Custom_Interstitial> self(this);
  engine::ads::on_custom_interstitial([self] {
    if (self) self->Show_Custom_Interstitial();
  });
}

// Without this, a disabled component that still exists would pass the weak reference's test and
// show an ad.
void Custom_Interstitial::on_disable() { engine::ads::on_custom_interstitial(nullptr); }

void Custom_Interstitial::hide_all() {
  for (auto& a : Ads)
    if (a) a->set_active(false);
}

void Custom_Interstitial::Show_Custom_Interstitial() {
  // The ad from an earlier call is hidden first, so two don't stay up together.
  hide_all();
  if (Ads.empty()) return;
  const auto i = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(Ads.size()) - 1));
  // An empty slot can be drawn too; then no ad is shown.
  if (Ads[i]) Ads[i]->set_active(true);
}

void Custom_Interstitial::open_game(const std::string& package_id) { StorePage::open_android(package_id); }
void Custom_Interstitial::open_privacy() { NetworkPolicy::open_link(PromoSettings::ad_privacy_page()); }
void Custom_Interstitial::close_btn() { hide_all(); }

}  // namespace game
