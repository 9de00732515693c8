#pragma once
// Every address the promotion layer uses: a stored setting when one is
// written, else the built-in default. Store pages are built only from
// package ids and app ids of the expected shape, so data cannot point a
// store button anywhere else.
#include <string>
#include <string_view>

namespace game {

class PromoSettings {
 public:
  static constexpr const char* kAndroidStore = "https://play.google.com/store/apps/details?id=";
  static constexpr const char* kIosStore = "https://apps.apple.com/app/id";
  static constexpr const char* kCatalogue = "https://play.google.com/store/apps/dev?id=farshotgames";
  static constexpr const char* kPrivacy = "https://farshotgames.example/privacy-policy";

  static std::string android_store_prefix();  // + package id
  static std::string ios_store_prefix();      // + app id (digits)
  static std::string catalogue_page();        // the maker's catalogue
  static std::string privacy_page();
  static std::string ad_privacy_page();      // the ad network's privacy page
  static std::string promo_server();         // first promotion server
  static std::string global_promo_server();  // second promotion server

  // "com.maker.game": letters, digits, '_' and '.', starting with a letter.
  static bool valid_package_id(std::string_view id);
  static bool valid_app_id(std::string_view id);  // digits only
  // Empty when the id is malformed.
  static std::string android_page(std::string_view package_id);
  static std::string ios_page(std::string_view app_id);
};

}  // namespace game
