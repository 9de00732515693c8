#include "promotion/Share.h"

#include <SDL.h>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/LinkOpener.h"
#include "promotion/Device.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(Share) {
  c.field<&Self::game_title>("game_title");
  c.handler<&Self::share_game>("share_game");
}

namespace {
// The clipboard needs SDL's video subsystem, which only a window starts.
bool clipboard_available() { return !engine::application::headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Share::start() {
  if (!Device::android_like()) return;
  const char* line = clipboard_available() ? "sharePluginClass is not null" : "sharePluginClass is null";
  // Every scene has a share: the line is news only the first time in a run.
  static bool said = false;
  if (said) {
    engine::log::debug(line);
    return;
  }
  said = true;
  engine::log::info(line);
}

std::string Share::challenge_text() { return "Try this game as a challenge " + links::rate_us_link; }

void Share::share_game() {
  if (!Device::android_like()) return;
  CallShare(game_title, "Real awesome game", challenge_text());
}

void Share::CallShare(const std::string& title, const std::string& subject, const std::string& text) {
  engine::log::info("share call start");
  if (clipboard_available() && SDL_SetClipboardText(text.c_str()) != 0)
    engine::log::warning(std::string("clipboard: ") + SDL_GetError());
  engine::LinkOpener::open_mail(subject.empty() ? title : subject, text);
  engine::log::info("share call end");
}

}  // namespace game
