/*
 * Turns an id into a store page through PromoSettings and opens it under the network policy, so
 * both the id check and the player's setting apply.
 */
#include "promotion/StorePage.h"

#include <string>

#include "engine/base/Log.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/PromoSettings.h"

namespace game {
namespace {

// The warning gives only the id's length, not its text.
bool open_page(const std::string& page, std::string_view id) {
  if (page.empty()) {
    engine::log::warning("not a store id (" + std::to_string(id.size()) + " characters)");
    return false;
  }
  return NetworkPolicy::open_link(page);
}

}  // namespace

bool StorePage::open_android(std::string_view package_id) {
  return open_page(PromoSettings::android_page(package_id), package_id);
}

bool StorePage::open_ios(std::string_view app_id) { return open_page(PromoSettings::ios_page(app_id), app_id); }

}  // namespace game
