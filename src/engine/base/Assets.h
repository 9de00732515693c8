#pragma once
// Where the game's data files live: $FARSHOT_ASSETS; else, for an installed
// game, <prefix>/share/farshot/assets beside <prefix>/bin; else the assets
// folder found beside or above the executable (a build inside the source
// tree); else ./assets.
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

// The folder of the running program (empty when it cannot be told).
std::filesystem::path program_dir();
// The shared-data folder of an installation, <prefix>/share, found from
// program_dir() the way the build installed it.
std::filesystem::path installed_share_dir();
// A folder of files the build makes (sounds, pictures): $<variable>, else an
// installation's <prefix>/share/farshot/<name>, else <name> beside the
// program's folder (build/bin/../<name>), else ./<name>.
std::filesystem::path generated_dir(std::string_view name, const char* variable);

// A file name that data may give for a file of one asset folder: letters,
// digits, '_', '-' and '.', not starting with '.', so it cannot leave the
// folder ("../scenes/build") or name a hidden file.
bool is_plain_name(std::string_view name);

}  // namespace engine::assets
