/*
 * Keeps all ad state in one function-local object that requests change and plain getters read
 * back. An interstitial goes from requested to loaded, on screen and closed, while a rewarded
 * video runs from its request until update has counted its time down and calls back. Nothing here
 * takes a lock, so the calls belong on one thread.
 */
#include "engine/platform/AdService.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine::ads {
namespace {
struct State {
  bool initialised = false;
  bool consent = false;
  bool banner = false;
  BannerPosition banner_at = BannerPosition::bottom;
  bool network_fill = false;
  bool interstitial_loaded = false;
  bool interstitial_on_screen = false;
  std::string interstitial_network;
  std::function<void()> custom_interstitial;
  std::function<void(bool)> reward_done;
  float reward_left = 0;
  float reward_length = 0;
  std::vector<Request> journal;
};
State& s() {
  static State st;
  return st;
}
constexpr const char* kConsentKey = "UserConsent";
void note(std::string kind, std::string network = "") { s().journal.push_back({std::move(kind), std::move(network)}); }
}  // namespace

const std::vector<std::string>& known_networks() {
  static const std::vector<std::string> n = {"house", "house_video"};
  return n;
}

void initialise() {
  s().initialised = true;
  note("initialise");
}
bool initialised() { return s().initialised; }

void set_consent(bool granted) {
  s().consent = granted;
  prefs::set_int(kConsentKey, granted ? 1 : 0);
  note(granted ? "consent_granted" : "consent_refused");
}
// A stored answer wins over the one in memory, so a grant from an earlier run counts before
// set_consent is called.
bool consent_given() { return consent_answered() ? prefs::get_int(kConsentKey) == 1 : s().consent; }
bool consent_answered() { return prefs::has_key(kConsentKey); }

void show_banner(BannerPosition where, bool) {
  s().banner = true;
  s().banner_at = where;
  note("banner");
}
void hide_banner() {
  s().banner = false;
  note("hide_banner");
}
bool banner_showing() { return s().banner; }
BannerPosition banner_position() { return s().banner_at; }

void request_interstitial(const std::string& network) {
  auto& known = known_networks();
  bool named = std::find(known.begin(), known.end(), network) != known.end();
  s().interstitial_network = named ? network : "";
  // Without fill the flag stays as it was, so an interstitial loaded earlier remains ready.
  if (s().network_fill) s().interstitial_loaded = true;
  note("interstitial", s().interstitial_network);
}
void set_network_fill(bool fill) { s().network_fill = fill; }
bool interstitial_ready() { return s().interstitial_loaded; }

bool show_interstitial() {
  if (!s().interstitial_loaded) {
    if (s().custom_interstitial) {
      note("custom_interstitial");
      auto handler = s().custom_interstitial;  // it may unsubscribe itself
      handler();
    }
    return false;
  }
  s().interstitial_loaded = false;
  s().interstitial_on_screen = true;
  note("show_interstitial", s().interstitial_network);
  return true;
}
bool interstitial_showing() { return s().interstitial_on_screen; }

void close_interstitial() {
  if (!s().interstitial_on_screen) return;
  s().interstitial_on_screen = false;
  note("close_interstitial");
}

void on_custom_interstitial(std::function<void()> handler) { s().custom_interstitial = std::move(handler); }

void show_rewarded_video(std::function<void(bool)> done, float seconds) {
  // The stored callback doubles as the playing flag. A second request gets false at once, and the
  // running video keeps its callback and clock.
  if (s().reward_done) {
    log::warning("a rewarded video is already playing");
    if (done) done(false);
    return;
  }
  s().reward_done = std::move(done);
  s().reward_left = seconds;
  s().reward_length = seconds;
  note("rewarded");
}
bool rewarded_video_playing() { return static_cast<bool>(s().reward_done); }
bool rewarded_video_ready() { return s().initialised && !s().reward_done; }
float rewarded_video_progress() {
  // With a length of 3 and 0.75 left, the result below is 1 - 0.25 = 0.75. A length of zero or
  // less must not be divided by, so it reads 0.
  if (!s().reward_done || s().reward_length <= 0) return 0;
  return std::clamp(1 - s().reward_left / s().reward_length, 0.f, 1.f);
}

void update(float real_seconds) {
  if (!s().reward_done) return;
  s().reward_left -= real_seconds;
  if (s().reward_left > 0) return;
  // The slot is emptied before the call, so the callback can itself start another video without
  // being turned down.
  auto done = std::move(s().reward_done);
  s().reward_done = nullptr;
  note("rewarded_complete");
  done(true);
}

const std::vector<Request>& journal() { return s().journal; }
// Drops a waiting reward callback without calling it. The stored consent answer lies outside State
// and survives.
void reset() { s() = State(); }

}  // namespace engine::ads
