#pragma once
// The ad-mediation layer. There is no ad network on this platform: banners
// and interstitials are house content drawn by the interface layer from the
// state kept here (which banner is showing where, which interstitial is
// loaded or on screen), rewarded videos complete after their length, and
// every request is kept in a journal that tests and the demo can read.
// An interstitial request loads nothing (no network has fill), so showing
// one raises the custom-interstitial event: the house interstitial.
#include <functional>
#include <string>
#include <vector>

namespace engine::ads {

enum class BannerPosition { top, bottom };

struct Request {
  std::string kind;     // "banner", "hide_banner", "interstitial", "show_interstitial", "rewarded", ...
  std::string network;  // empty: the service chooses
};

// Networks the service knows by name; any other name lets it choose.
const std::vector<std::string>& known_networks();

void initialise();
bool initialised();

// Consent. The service keeps the answer in the key-value store as
// "UserConsent" (1 granted, 0 refused), so it is asked once per install.
void set_consent(bool granted);
bool consent_given();
// Whether an answer was stored in this install.
bool consent_answered();

void show_banner(BannerPosition where, bool adaptive_size = true);
void hide_banner();
bool banner_showing();
BannerPosition banner_position();

// Loads an interstitial when a network has fill; a known network name selects it.
void request_interstitial(const std::string& network = "");
// Whether requests find a network interstitial to load (false here; tests stand in for a network).
void set_network_fill(bool fill);
bool interstitial_ready();
// Shows the loaded one. With none ready it returns false and raises the
// custom-interstitial event instead (a house interstitial), when one is set.
bool show_interstitial();
bool interstitial_showing();
void close_interstitial();
// The custom-interstitial event's one handler; null unsubscribes.
void on_custom_interstitial(std::function<void()> handler);

// Rewarded video: plays for `seconds` of real time, then calls back.
void show_rewarded_video(std::function<void(bool completed)> done, float seconds = 3.f);
bool rewarded_video_playing();
// Whether a rewarded video could start now: the service runs and none plays.
bool rewarded_video_ready();
// How far the playing video is, 0 to 1 (0 when none plays).
float rewarded_video_progress();
// Advances the video clock; the frame loop calls it.
void update(float real_seconds);

const std::vector<Request>& journal();
void reset();

}  // namespace engine::ads
