#pragma once
// The player's own folders, as desktops expect them (XDG base directories):
// progress and screenshots under $XDG_DATA_HOME/farshot, settings under
// $XDG_CONFIG_HOME/farshot, logs under $XDG_STATE_HOME/farshot. An unset or
// relative variable counts as absent (the XDG rule) and the usual folder
// under $HOME is used instead.
#include <filesystem>

namespace engine::user_dirs {

std::filesystem::path data();    // ~/.local/share/farshot
std::filesystem::path config();  // ~/.config/farshot
std::filesystem::path state();   // ~/.local/state/farshot

}  // namespace engine::user_dirs
