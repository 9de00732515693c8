/*
 * Polls the network policy each frame and shows a message panel for a limited time. Taking the
 * notices removes them from the shared list, so another poller would not see them.
 */
#include "promotion/link_notice.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "promotion/NetworkPolicy.h"

namespace game {

FARSHOT_REGISTER(link_notice) {
  c.field<&Self::panel>("panel");
  c.field<&Self::message>("message");
  c.field<&Self::show_seconds>("show_seconds");
  c.handler<&Self::close>("close");
}

void link_notice::awake() {
  if (panel) panel->set_active(false);
}

void link_notice::update() {
  const std::vector<std::string> notices = NetworkPolicy::take_notices();
  if (!notices.empty()) {
    // Only the last text is shown; others taken with it are dropped. A new notice restarts the
    // full time.
    if (message) message->text = Language_Changer_Manager::text_of(notices.back());
    if (panel) panel->set_active(true);
    left_ = show_seconds;
    return;
  }
  if (left_ <= 0) return;
  left_ -= engine::time().unscaled_delta_time();
  if (left_ <= 0) close();
}

void link_notice::close() {
  left_ = 0;
  if (panel) panel->set_active(false);
}

}  // namespace game
