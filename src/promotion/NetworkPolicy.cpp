/*
 * Decides whether the game may go online and keeps the messages about links that did not open. The
 * setting is read from the store at each question. Refused links add to one shared list, which
 * take_notices empties for its caller.
 */
#include "promotion/NetworkPolicy.h"

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/AdService.h"
#include "engine/platform/LinkOpener.h"
#include "menus/ShownTexts.h"

namespace game {
namespace {
std::vector<std::string>& offline_notices() {
  static std::vector<std::string> n;
  return n;
}
}  // namespace

std::string NetworkPolicy::refusal() {
  if (network_off()) return "network use is turned off in the settings";
  if (!engine::ads::consent_answered()) return "the consent question has no answer yet";
  return {};
}

bool NetworkPolicy::network_off() { return get(keys::network_off) != 0; }
void NetworkPolicy::set_network_off(bool off) { set(keys::network_off, off ? 1 : 0); }

bool NetworkPolicy::open_link(const std::string& url) {
  if (network_off()) {
    engine::log::info("network use is off: not opening a link");
    offline_notices().push_back(shown_texts::kLinkOffline);
    return false;
  }
  return engine::LinkOpener::open(url);
}

// The swap hands each offline notice out once. Failed opens add a single text however many there
// were, after the offline ones.
std::vector<std::string> NetworkPolicy::take_notices() {
  std::vector<std::string> out;
  out.swap(offline_notices());
  if (!engine::LinkOpener::take_failed().empty()) out.push_back(shown_texts::kLinkFailed);
  return out;
}

}  // namespace game
