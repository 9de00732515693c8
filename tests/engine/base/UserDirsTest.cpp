// The player's folders follow the XDG variables, and fall back to the usual
// folders under $HOME when a variable is unset, empty or relative.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/UserDirs.h"

namespace {

// Sets (or with nullopt unsets) a variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the variable is changed, because setenv may invalidate the
    // pointer that getenv returned. An unset variable leaves old_ empty, which is not the same as
    // one set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly after someone else had set it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDirs, FollowTheXdgVariablesOrTheFoldersUnderHome) {
  // Fixes the home folder for all the cases, so the fallback paths can be written out in full.
  ScopedEnv home("HOME", "/home/player");
  struct Case {
    const char* variable;
    std::optional<std::string> value;
    std::filesystem::path (*folder)();
    const char* expected;
  };
  for (const Case& c : {
           Case{"XDG_DATA_HOME", "/srv/data", engine::user_dirs::data, "/srv/data/farshot"},
           Case{"XDG_DATA_HOME", std::nullopt, engine::user_dirs::data, "/home/player/.local/share/farshot"},
           Case{"XDG_DATA_HOME", "", engine::user_dirs::data, "/home/player/.local/share/farshot"},
           Case{"XDG_DATA_HOME", "relative/data", engine::user_dirs::data, "/home/player/.local/share/farshot"},
           Case{"XDG_CONFIG_HOME", "/etc/player", engine::user_dirs::config, "/etc/player/farshot"},
           Case{"XDG_CONFIG_HOME", std::nullopt, engine::user_dirs::config, "/home/player/.config/farshot"},
           Case{"XDG_STATE_HOME", "/var/player", engine::user_dirs::state, "/var/player/farshot"},
           Case{"XDG_STATE_HOME", "state", engine::user_dirs::state, "/home/player/.local/state/farshot"},
       }) {
    // Each pass sets its variable and puts it back before the next one. The folder function must
    // therefore look at the environment on every call and not remember its first answer.
    ScopedEnv v(c.variable, c.value);
    EXPECT_EQ(c.folder(), std::filesystem::path(c.expected)) << c.variable << "=" << c.value.value_or("(unset)");
  }
}

}  // namespace
