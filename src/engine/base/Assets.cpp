#include "engine/base/Assets.h"

#include <cstdlib>
#include <optional>

namespace engine::assets {
namespace {
std::optional<std::filesystem::path>& slot() {
  static std::optional<std::filesystem::path> p;
  return p;
}

std::filesystem::path discover() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("FARSHOT_ASSETS"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets" / "scenes", ec)) return dir / "assets";
    }
  }
  return fs::current_path(ec) / "assets";
}
}  // namespace

const std::filesystem::path& root() {
  auto& s = slot();
  if (!s) s = discover();
  return *s;
}

void set_root(std::filesystem::path r) { slot() = std::move(r); }

std::filesystem::path path(std::string_view relative) { return root() / std::filesystem::path(relative); }

std::string problem() {
  std::error_code ec;
  if (std::filesystem::is_directory(path("scenes"), ec)) return "";
  const bool exists = std::filesystem::is_directory(root(), ec);
  return "the game's data folder " + root().string() + (exists ? " has no scenes folder" : " does not exist") +
         "; set FARSHOT_ASSETS (or pass --assets) to the folder that holds scenes/ and templates/";
}

}  // namespace engine::assets
