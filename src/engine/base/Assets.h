#pragma once
// Where the game's data files live: $FARSHOT_ASSETS, else the assets folder
// found beside or above the executable, else ./assets.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::assets {

const std::filesystem::path& root();
void set_root(std::filesystem::path root);
std::filesystem::path path(std::string_view relative);
// Empty when the root holds the game's data; else what to tell the player:
// where the folder was looked for and how to point the game at it.
std::string problem();

}  // namespace engine::assets
