/*
 * Supplies the promotion layer's addresses and builds store pages from ids. Most addresses are
 * read from the store at each call, with a built-in text as fallback. The page builders check the
 * id's shape first and return an empty string for a bad one, which callers must treat as no page.
 */
#include "promotion/PromoSettings.h"

#include <algorithm>
#include <cctype>

#include "core/PrefKeys.h"

namespace game {
namespace {

// An empty stored value counts as not set, so it cannot blank an address.
std::string setting(const Key<std::string>& key, const char* builtin) {
  std::string v = get(key);
  return v.empty() ? std::string(builtin) : v;
}

}  // namespace

std::string PromoSettings::android_store_prefix() { return setting(keys::promo_android_store, kAndroidStore); }
std::string PromoSettings::ios_store_prefix() { return setting(keys::promo_ios_store, kIosStore); }
std::string PromoSettings::catalogue_page() { return kCatalogue; }
std::string PromoSettings::privacy_page() { return setting(keys::promo_privacy, kPrivacy); }
std::string PromoSettings::ad_privacy_page() {
  return setting(keys::promo_ad_privacy, "https://farshotgames.example/ad-privacy");
}
std::string PromoSettings::promo_server() { return setting(keys::promo_server, "https://promo1.farshotgames.example"); }
std::string PromoSettings::global_promo_server() {
  return setting(keys::promo_global_server, "https://promo2.farshotgames.example");
}

// The empty test must come before front(). The casts matter because the cctype functions are
// undefined for negative char values.
bool PromoSettings::valid_package_id(std::string_view id) {
  if (id.empty() || id.size() > 200 || !std::isalpha(static_cast<unsigned char>(id.front()))) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; });
}

bool PromoSettings::valid_app_id(std::string_view id) {
  return !id.empty() && id.size() <= 20 &&
         std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "com.maker.game" is appended to the prefix, while "com/maker" fails on the slash and gives an
// empty string.
std::string PromoSettings::android_page(std::string_view package_id) {
  return valid_package_id(package_id) ? android_store_prefix() + std::string(package_id) : std::string();
}

std::string PromoSettings::ios_page(std::string_view app_id) {
  return valid_app_id(app_id) ? ios_store_prefix() + std::string(app_id) : std::string();
}

}  // namespace game
