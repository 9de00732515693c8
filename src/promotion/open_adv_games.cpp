#include "promotion/open_adv_games.h"

#include "promotion/Device.h"
#include "promotion/StorePage.h"

namespace game {

FARSHOT_REGISTER(open_adv_games) { c.handler<&Self::open_link>("open_link"); }

// On iOS the id is an app id; everywhere else a package id.
void open_adv_games::open_link(const std::string& pkg_id) {
  if (Device::ios())
    StorePage::open_ios(pkg_id);
  else
    StorePage::open_android(pkg_id);
}

}  // namespace game
