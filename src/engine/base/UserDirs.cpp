/*
 * Builds each folder's path from its XDG variable or, failing that, the home directory, and
 * creates nothing on disk.
 */
#include "engine/base/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine::user_dirs {
namespace {

namespace fs = std::filesystem;

fs::path home() {
  // An empty HOME counts as unset.
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  // A session without $HOME (a service, a bare sandbox) still has an account.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  std::error_code ec;
  // Last resort; on an error the path is empty.
  return fs::current_path(ec);
}

fs::path base(const char* variable, const char* under_home) {
  if (const char* v = std::getenv(variable); v && *v) {
    fs::path p(v);
    // A relative value falls through to the folder under home.
    if (p.is_absolute()) return p;
  }
  return home() / under_home;
}

}  // namespace

fs::path data() { return base("XDG_DATA_HOME", ".local/share") / "farshot"; }
fs::path config() { return base("XDG_CONFIG_HOME", ".config") / "farshot"; }
fs::path state() { return base("XDG_STATE_HOME", ".local/state") / "farshot"; }

}  // namespace engine::user_dirs
