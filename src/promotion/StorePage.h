#pragma once
// Opens a store page from a package id (Android) or an app id (iOS). A
// malformed id opens nothing: scene data cannot turn it into another link.
#include <string_view>

namespace game {

class StorePage {
 public:
  static bool open_android(std::string_view package_id);
  static bool open_ios(std::string_view app_id);
};

}  // namespace game
