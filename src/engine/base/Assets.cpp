/*
 * Finds the folders that the game's files are read from. The root is looked up by discover() on
 * first use and kept in slot(), unless set_root() has put one there before; path() and problem()
 * build on it. File system errors during a search count as not found, so the search moves on to
 * the next candidate.
 */
#include "engine/base/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

// The install rules give the path from the program's folder to <prefix>/share.
#ifndef FARSHOT_SHARE_FROM_PROGRAM
#define FARSHOT_SHARE_FROM_PROGRAM "../share"
#endif

namespace engine::assets {
namespace {
// Built on the first call, so root() also works during the static initialisation of other files.
std::optional<std::filesystem::path>& slot() {
  static std::optional<std::filesystem::path> p;
  return p;
}

// An empty variable counts as unset. The folder from the variable and the last fallback are
// returned without a look inside; problem() is what notices a wrong one.
std::filesystem::path discover() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("FARSHOT_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path installed = installed_share_dir() / "farshot" / "assets";
  if (fs::is_directory(installed / "scenes", ec)) return installed;
  const fs::path program = program_dir();
  // From /game/build/bin this tries /game/build/bin/assets, /game/build/assets and /game/assets.
  // The climb has to stop at the root path, whose parent is itself.
  for (fs::path dir = program; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "assets" / "scenes", ec)) return dir / "assets";
  }
  return fs::current_path(ec) / "assets";
}
}  // namespace

std::filesystem::path program_dir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path generated_dir(std::string_view name, const char* variable) {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv(variable); env && *env) return env;
  std::error_code ec;
  fs::path installed = installed_share_dir() / "farshot" / name;
  if (fs::is_directory(installed, ec)) return installed;
  const fs::path program = program_dir();
  // An empty program folder would turn the path below into one relative to the working directory.
  if (!program.empty()) {
    // The ".." is resolved as text: /game/build/bin and the name sounds give /game/build/sounds.
    fs::path beside = (program / ".." / name).lexically_normal();
    if (fs::is_directory(beside, ec)) return beside;
  }
  return fs::current_path(ec) / name;
}

std::filesystem::path installed_share_dir() {
  const std::filesystem::path program = program_dir();
  if (program.empty()) return {};
  return (program / FARSHOT_SHARE_FROM_PROGRAM).lexically_normal();
}

const std::filesystem::path& root() {
  auto& s = slot();
  if (!s) s = discover();
  return *s;
}

void set_root(std::filesystem::path r) { slot() = std::move(r); }

std::filesystem::path path(std::string_view relative) { return root() / std::filesystem::path(relative); }

// Neither slash nor backslash is in the allowed set, so a name cannot hold a separator; "a..b"
// passes, while ".." fails on its first character.
bool is_plain_name(std::string_view name) {
  constexpr std::size_t kMaxLength = 128;
  if (name.empty() || name.size() > kMaxLength || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

std::string problem() {
  std::error_code ec;
  if (std::filesystem::is_directory(path("scenes"), ec)) return "";
  const bool exists = std::filesystem::is_directory(root(), ec);
  return "the game's data folder " + root().string() + (exists ? " has no scenes folder" : " does not exist") +
         "; set FARSHOT_ASSETS (or pass --assets) to the folder that holds scenes/ and templates/";
}

}  // namespace engine::assets
