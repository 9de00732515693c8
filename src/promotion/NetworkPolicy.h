#pragma once
// When the game may use the network: never before the player has answered
// the consent question, never while the player's setting turns network use
// off, and never in a headless run (the fetcher and the link opener see to
// that). Web pages open through here, so the setting covers them too.
#include <string>
#include <vector>

namespace game {

class NetworkPolicy {
 public:
  // Why no request may go out now, or empty when one may.
  static std::string refusal();
  static bool network_off();
  static void set_network_off(bool off);

  // Opens a web page, unless network use is off: the player is then told
  // why (see take_notices).
  static bool open_link(const std::string& url);

  // What the player should be told about links since the last call: texts
  // of the language files (keys), oldest first.
  static std::vector<std::string> take_notices();
};

}  // namespace game
