/*
 * Points the shared fetcher at the second server's "gacc" pages and renews the link after scene
 * loads.
 */
#include "promotion/remote_more_games_global.h"

#include "promotion/PromoSettings.h"

namespace game {

FARSHOT_REGISTER(remote_more_games_global) { c.field<&Self::account_name_is>("account_name_is"); }

remote_more_games_global::remote_more_games_global() {
  account_prefixes = prefixes(PromoSettings::global_promo_server(), "gacc", kAccounts);
  serverUrl = PromoSettings::global_promo_server() + "/index.html";
}

void remote_more_games_global::OnLevelFinishedLoading() {
  // Must precede the fetch, which builds on account_string; a changed account_name_is takes effect
  // here.
  choose_account();
  fetch_new_url();
}

}  // namespace game
