#include "promotion/remote_more_games.h"

#include "promotion/PromoSettings.h"

namespace game {

FARSHOT_REGISTER(remote_more_games) {
  c.field<&Self::account_name_is>("account_name_is");
  c.field<&Self::can_fetch_url>("can_fetch_url");
  c.field<&Self::once_in_life>("once_in_life");
}

remote_more_games::remote_more_games() {
  account_prefixes = prefixes(PromoSettings::promo_server(), "acc", kAccounts);
  serverUrl = PromoSettings::promo_server() + "/index.html";
}

// Cleared on success too: otherwise one failure would refetch on every load.
void remote_more_games::fetched(bool ok) { can_fetch_url = !ok; }

void remote_more_games::OnLevelFinishedLoading() {
  if (can_fetch_url) fetch_new_url();
}

}  // namespace game
